// Pictures of screens for tests: saves the frame drawn by an OffscreenRenderer into the build
// folder (screenshots/) and tells whether a UI element really shows in it. An element shows
// where the picture changes when the element is hidden: this holds on any backdrop and fails
// for an element that is covered, off-screen, transparent or missing its picture.
#pragma once

#include "support/OffscreenRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class ScreenPictures {
public:
    explicit ScreenPictures(OffscreenRenderer& offscreen) : offscreen(offscreen) {}

    // The build folder's screenshots/<name>.png; call with ASSERT_NO_FATAL_FAILURE.
    void Save(const std::string& name) {
        const std::filesystem::path folder = SKYCLIMB_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        std::string error;
        ASSERT_TRUE(offscreen.renderer->SaveScreenshot((folder / (name + ".png")).string(), &error)) << error;
    }

    // The share (0 to 1) of the element's screen rectangle whose colour changes by more than
    // `contrast` (summed over red, green and blue) when the element is hidden for a frame.
    float VisibleShare(engine::GameObject& element, int contrast = 30) {
        Frame();
        const std::vector<uint8_t> shown = Capture();
        element.SetActive(false);
        Frame();
        const std::vector<uint8_t> hidden = Capture();
        element.SetActive(true);
        Frame();
        const engine::UIRect r = engine::RectOf(element).ScreenRect();
        const int x0 = std::max(0, static_cast<int>(r.min.x)), x1 = std::min(offscreen.width, static_cast<int>(r.Max().x));
        const int y0 = std::max(0, static_cast<int>(r.min.y)), y1 = std::min(offscreen.height, static_cast<int>(r.Max().y));
        if (x1 <= x0 || y1 <= y0 || shown.empty() || hidden.empty()) return 0;
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Rows are read top first; the UI counts y up from the bottom.
                const size_t i = (static_cast<size_t>(offscreen.height - 1 - y) * static_cast<size_t>(offscreen.width) + static_cast<size_t>(x)) * 4;
                const int d = std::abs(shown[i] - hidden[i]) + std::abs(shown[i + 1] - hidden[i + 1]) + std::abs(shown[i + 2] - hidden[i + 2]);
                changed += d > contrast;
            }
        return static_cast<float>(changed) / static_cast<float>((x1 - x0) * (y1 - y0));
    }

private:
    static void Frame() { engine::Application::Instance().Step(1.0f / 60.0f); }
    std::vector<uint8_t> Capture() {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!offscreen.renderer->ReadPixels(rgba, w, h) || w != offscreen.width || h != offscreen.height) rgba.clear();
        return rgba;
    }

    OffscreenRenderer& offscreen;
};

} // namespace testsupport
