// One offscreen OpenGL context with a renderer for a benchmark program (SDL's offscreen video
// driver: no display needed). `renderer` stays empty when no context can be had, and the
// benchmark then skips with an error.
#pragma once

#include "engine/platform/GlWindow.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace benchsupport {

struct OffscreenGl {
    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;

    OffscreenGl() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings ws;
        ws.hidden = true;
        ws.fitToDisplay = false;
        std::string error;
        if (!window.Open(ws, error)) return;
        renderer = std::make_unique<engine::Renderer>(window.IsGles());
        renderer->SetOutputSize(720, 1280);
        renderer->SetPresent(false);
        if (!renderer->Initialise(error)) renderer.reset();
    }
};

// The program's one context, opened at first use.
inline OffscreenGl& Gl() {
    static OffscreenGl context;
    return context;
}

} // namespace benchsupport
