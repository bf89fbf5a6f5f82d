// Fitting a camera to the screen's aspect: the ratio of the current screen to the one the camera
// was tuned for, by width or by height.
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <utility>

namespace engine {
class Camera;
}

enum class AutoSizeMatchType { Width = 0, Height = 1 };

inline auto EnumNames(AutoSizeMatchType) {
    using E = AutoSizeMatchType;
    return std::array<std::pair<const char*, E>, 2>{{{"Width", E::Width}, {"Height", E::Height}}};
}

namespace CameraExtension {

// The visible world width and height of an orthographic camera.
engine::Vector2 GetSize(const engine::Camera& camera);
float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);
float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);
float GetCurrentRatio(AutoSizeMatchType matchType);

} // namespace CameraExtension
