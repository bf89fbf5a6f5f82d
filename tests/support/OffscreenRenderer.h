// The offscreen context (support/OffscreenGl.h) with its renderer added to the running
// application, for tests that look at pixels.
#pragma once

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "support/OffscreenGl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

struct Pixel {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

struct OffscreenRenderer : OffscreenGl {
    // Sets the screen size, opens the context and adds the renderer; call with ASSERT_NO_FATAL_FAILURE.
    void Open(int width, int height, bool gles = false) {
        this->width = width;
        this->height = height;
        engine::Screen::SetSize(width, height);
        std::string error;
        ASSERT_TRUE(OffscreenGl::Open(width, height, gles, error)) << error;
        ASSERT_EQ(window.IsGles(), gles);
        engine::Application::Instance().AddSystem(*renderer);
    }
    // Safe to call when Open failed half-way.
    void Close() {
        if (renderer) engine::Application::Instance().RemoveSystem(*renderer);
        OffscreenGl::Close();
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

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace testsupport
