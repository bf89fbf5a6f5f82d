// An offscreen OpenGL context and renderer for tests that look at pixels (SDL's offscreen video
// driver: no display needed).
#pragma once

#include "engine/core/Application.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace rendertest {

struct Pixel {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

class RenderFixture : public testsupport::EngineFixture {
protected:
    // Set before SetUp to draw through OpenGL ES 3.0.
    bool gles = false;

    static constexpr int Width = 180;
    static constexpr int Height = 320;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(Width, Height);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings ws;
        ws.hidden = true;
        ws.width = Width;
        ws.height = Height;
        ws.fitToDisplay = false;
        ws.gles = gles;
        std::string error;
        ASSERT_TRUE(window.Open(ws, error)) << error;
        ASSERT_EQ(window.IsGles(), gles);
        renderer = std::make_unique<engine::Renderer>(window.IsGles());
        renderer->SetOutputSize(Width, Height);
        renderer->SetPresent(false);
        ASSERT_TRUE(renderer->Initialise(error)) << error;
        engine::Application::Instance().AddSystem(*renderer);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        if (renderer) engine::Application::Instance().RemoveSystem(*renderer);
        renderer.reset();
        window.Close();
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
    }

    void Capture() {
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, Width);
        ASSERT_EQ(h, Height);
    }

    // (x, y) from the top-left, as the picture is read.
    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // A pixel at a screen point with y up from the bottom, as the camera reports positions.
    Pixel AtScreen(float x, float yUp) const {
        return At(static_cast<int>(x), Height - 1 - static_cast<int>(yUp));
    }

    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;
    std::vector<uint8_t> pixels;
};

} // namespace rendertest
