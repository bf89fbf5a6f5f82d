// An offscreen OpenGL context and renderer for tests that look at pixels (SDL's offscreen video
// driver: no display needed).
#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "support/OffscreenRenderer.h"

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
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(Width, Height, gles));
        renderer = offscreen.renderer.get();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        offscreen.Close();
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

    testsupport::OffscreenRenderer offscreen;
    engine::Renderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
};

} // namespace rendertest
