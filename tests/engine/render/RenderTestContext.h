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

using testsupport::Pixel;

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

    void Capture() { ASSERT_NO_FATAL_FAILURE(offscreen.Capture()); }
    Pixel At(int x, int y) const { return offscreen.At(x, y); }
    Pixel AtScreen(float x, float yUp) const { return offscreen.AtScreen(x, yUp); }

    testsupport::OffscreenRenderer offscreen;
    engine::Renderer* renderer = nullptr;
    std::vector<uint8_t>& pixels = offscreen.pixels;
};

} // namespace rendertest
