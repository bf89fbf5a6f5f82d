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
#include <vector>

namespace testsupport {

struct Pixel {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

struct OffscreenRenderer {
    // Sets the screen size, opens the context and adds the renderer; call with ASSERT_NO_FATAL_FAILURE.
    void Open(int width, int height, bool gles = false) {
        this->width = width;
        this->height = height;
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

    // Reads the last frame into `pixels`; call with ASSERT_NO_FATAL_FAILURE.
    void Capture() {
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
    }
    // (x, y) from the top-left, as the picture is read.
    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // (x, y) with y up from the bottom, as the UI and the camera place things.
    Pixel AtScreen(float x, float yUp) const { return At(static_cast<int>(x), height - 1 - static_cast<int>(yUp)); }

    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace testsupport
