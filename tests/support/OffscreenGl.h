// A hidden OpenGL context with a renderer that draws offscreen at a fixed size and never presents
// (SDL's offscreen video driver unless another is set: no display needed). The one harness the
// tests, the benchmarks and the picture tools draw through.
#pragma once

#include "engine/platform/GlWindow.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace testsupport {

class OffscreenGl {
public:
    // An OpenGL ES 3.0 context when `gles`, else OpenGL 3.3 core. False, with `error` saying why,
    // when no context or renderer can be had; `renderer` is then empty.
    bool Open(int width, int height, bool gles, std::string& error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings ws;
        ws.hidden = true;
        ws.width = width;
        ws.height = height;
        ws.fitToDisplay = false;
        ws.gles = gles;
        if (!window.Open(ws, error)) return false;
        renderer = std::make_unique<engine::Renderer>(window.IsGles());
        renderer->SetOutputSize(width, height);
        renderer->SetPresent(false);
        if (renderer->Initialise(error)) return true;
        renderer.reset();
        return false;
    }
    void Close() {
        renderer.reset();
        window.Close();
    }

    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;
};

} // namespace testsupport
