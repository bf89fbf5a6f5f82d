// Pictures of the game's screens: drawn offscreen at phone sizes, saved into the build folder
// (screenshots/<name>_<width>x<height>.png) for people to look at, and checked for the elements
// that must show. An element shows when hiding it changes the pixels inside its rectangle.
#pragma once

#include "support/OffscreenRenderer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

struct PhoneSize {
    int width, height;
};
// The layout's reference phone and a tall modern one (9:20).
inline constexpr PhoneSize PhoneSizes[] = {{720, 1280}, {1080, 2400}};

inline std::string PhoneSizeName(const PhoneSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

class ScreenShots {
public:
    explicit ScreenShots(OffscreenRenderer& offscreen) : offscreen(offscreen) {}

    static std::filesystem::path Folder() {
        std::filesystem::path folder = SKYCLIMB_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Draws the frame as it stands (no game step) and saves it as <name>_<w>x<h>.png.
    void Save(const std::string& name) {
        offscreen.renderer->DrawFrame();
        const std::filesystem::path path =
            Folder() / (name + "_" + std::to_string(offscreen.width) + "x" + std::to_string(offscreen.height) + ".png");
        std::string error;
        EXPECT_TRUE(offscreen.renderer->SaveScreenshot(path.string(), &error)) << error;
        ASSERT_NO_FATAL_FAILURE(offscreen.Capture());
        shown = offscreen.pixels;
    }

    // For each element, the share of its on-screen rectangle (clipped to the screen) whose pixels
    // change when the elements are hidden, compared with the frame of the last `Save`; 0 for one
    // that is off screen or hidden already. The elements are hidden together, for one drawing, so
    // none may hold another.
    std::vector<float> VisibleShares(const std::vector<engine::GameObject*>& elements) {
        std::vector<float> shares(elements.size(), 0.0f);
        if (shown.empty()) return shares;
        std::vector<engine::GameObject*> hidden;
        for (engine::GameObject* element : elements)
            if (element->ActiveInHierarchy()) {
                element->SetActive(false);
                hidden.push_back(element);
            }
        offscreen.renderer->DrawFrame();
        std::vector<uint8_t> without;
        int w = 0, h = 0;
        offscreen.renderer->ReadPixels(without, w, h);
        for (engine::GameObject* element : hidden) element->SetActive(true);
        if (w != offscreen.width || h != offscreen.height) return shares;
        for (size_t e = 0; e < elements.size(); ++e) {
            if (std::find(hidden.begin(), hidden.end(), elements[e]) == hidden.end()) continue;
            const engine::UIRect rect = engine::RectOf(*elements[e]).ScreenRect();
            const int x0 = std::max(0, static_cast<int>(rect.min.x)), x1 = std::min(w, static_cast<int>(rect.Max().x));
            const int y0 = std::max(0, static_cast<int>(rect.min.y)), y1 = std::min(h, static_cast<int>(rect.Max().y));
            if (x1 <= x0 || y1 <= y0) continue;
            int changed = 0;
            for (int yUp = y0; yUp < y1; ++yUp)
                for (int x = x0; x < x1; ++x) {
                    const size_t i = (static_cast<size_t>(h - 1 - yUp) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                    const int diff = std::abs(shown[i] - without[i]) + std::abs(shown[i + 1] - without[i + 1]) + std::abs(shown[i + 2] - without[i + 2]);
                    changed += diff > 24;
                }
            shares[e] = static_cast<float>(changed) / static_cast<float>((x1 - x0) * (y1 - y0));
        }
        return shares;
    }

    // Every path (from `root`) names an element that lies on screen and shows over at least
    // `minShare` of its rectangle. The paths are checked together: none may lie inside another.
    void ExpectVisible(engine::GameObject& root, std::initializer_list<const char*> paths, float minShare = 0.25f) {
        std::vector<engine::GameObject*> elements;
        std::vector<const char*> names;
        for (const char* path : paths) {
            engine::Transform* found = root.transform().Find(path);
            if (!found) {
                ADD_FAILURE() << root.Name() << " has no " << path;
                continue;
            }
            const engine::UIRect rect = engine::RectOf(found->gameObject()).ScreenRect();
            EXPECT_GE(rect.min.x, -0.5f) << path << " leaves the screen on the left";
            EXPECT_GE(rect.min.y, -0.5f) << path << " leaves the screen at the bottom";
            EXPECT_LE(rect.Max().x, offscreen.width + 0.5f) << path << " leaves the screen on the right";
            EXPECT_LE(rect.Max().y, offscreen.height + 0.5f) << path << " leaves the screen at the top";
            elements.push_back(&found->gameObject());
            names.push_back(path);
        }
        const std::vector<float> shares = VisibleShares(elements);
        for (size_t e = 0; e < elements.size(); ++e)
            EXPECT_GE(shares[e], minShare) << names[e] << " does not show at " << offscreen.width << "x" << offscreen.height;
    }

    void ExpectVisible(engine::Component& root, std::initializer_list<const char*> paths, float minShare = 0.25f) {
        ExpectVisible(root.gameObject(), paths, minShare);
    }

private:
    OffscreenRenderer& offscreen;
    std::vector<uint8_t> shown;
};

} // namespace testsupport
