#include "extension/gui/TransformFollowerManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace KeloExtension::GUI {

engine::Camera* TransformFollowerManager::MainCamera() {
    if (!_mCamera) {
        if (engine::Camera* main = engine::Camera::Main()) {
            engine::Log::Info("Get cam");
            _mCamera = main;
        }
    }
    return _mCamera.Get();
}

namespace {

// Where a marker for `position` goes on the screen. A point behind a perspective camera would
// project mirrored through the screen's centre, so a marker would point away from its target:
// it sits on the screen's edge instead, on the side the player has to turn to, where an arrow
// marker still tells the way.
engine::Vector2 MarkerScreenPoint(const engine::Camera& camera, const engine::Vector3& position) {
    const engine::Vector4 view = camera.ViewMatrix() * engine::Vector4(position, 1.0f);
    if (view.z > 0 || camera.Orthographic()) {
        const engine::Vector3 screen = camera.WorldToScreenPoint(position);
        return {screen.x, screen.y};
    }
    const engine::Vector2 half = engine::ScreenSizeVector() * 0.5f;
    const engine::Matrix4 projection = camera.ProjectionMatrix();
    engine::Vector2 direction{projection[0][0] * view.x * half.x, projection[1][1] * view.y * half.y};
    // Straight behind: the bottom edge, below the player's back.
    if (std::abs(direction.x) < 1e-6f && std::abs(direction.y) < 1e-6f) direction = {0, -1};
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY,
                                 std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY);
    return half + direction * reach;
}

} // namespace

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::RectTransform& UIElementParent,
                                                       const engine::Vector3& position) {
    engine::Camera* camera = MainCamera();
    if (!camera) return TransformFollowerUI::NoTargetPosition;
    // Every canvas is drawn over the screen, so the screen point needs no camera of its own.
    return UIElementParent.ScreenToLocalPoint(MarkerScreenPoint(*camera, position));
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::RectTransform& UIElementParent,
                                                      const engine::Vector3& position) {
    const engine::Vector2 screen = UIElementParent.LocalToScreenPoint(GetAnchorPos(UIElementParent, position));
    return {screen.x, screen.y, 0};
}

} // namespace KeloExtension::GUI
