/*
 * Works out camera extents and screen-to-design aspect ratios from plain divisions, so a zero
 * screen or design dimension is not handled here.
 */
#include "game/player/CameraExtension.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace CameraExtension {

engine::Vector2 GetSize(const engine::Camera& camera) {
    // Orthographic size is half the visible height: size 5 shows 10 units.
    float height = 2.0f * camera.OrthographicSize();
    return {height * camera.Aspect(), height};
}

float GetCurrentRatio(AutoSizeMatchType matchType) {
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    return matchType == AutoSizeMatchType::Width ? w / h : h / w;
}

float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 d) {
    return matchType == AutoSizeMatchType::Width ? d.x / d.y : d.y / d.x;
}

float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen) {
    // A 2400x1080 screen against a 1920x1080 design gives 2.22 / 1.78 = 1.25 by width, and the
    // inverse, 0.8, by height.
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, defaultScreen);
}

} // namespace CameraExtension
