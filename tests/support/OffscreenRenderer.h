// An offscreen OpenGL context with a renderer added to the running application, for tests that
// look at pixels (SDL's offscreen video driver: no display needed).
#pragma once

#include "engine/core/Application.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace testsupport {

struct OffscreenRenderer {
    // Sets the screen size, opens the context and adds the renderer; call with ASSERT_NO_FATAL_FAILURE.
    void Open(int width, int height, bool gles = false) {
        engine::Screen::SetSize(width, height);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings ws;
        ws.hidden = true;
        ws.width = width;
        ws.height = height;
        ws.fitToDisplay = false;
        ws.gles = gles;
        std::string error;
        ASSERT_TRUE(window.Open(ws, error)) << error;
        ASSERT_EQ(window.IsGles(), gles);
        renderer = std::make_unique<engine::Renderer>(window.IsGles());
        renderer->SetOutputSize(width, height);
        renderer->SetPresent(false);
        ASSERT_TRUE(renderer->Initialise(error)) << error;
        engine::Application::Instance().AddSystem(*renderer);
    }
    // Safe to call when Open failed half-way.
    void Close() {
        if (renderer) engine::Application::Instance().RemoveSystem(*renderer);
        renderer.reset();
        window.Close();
    }

    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;
};

} // namespace testsupport
