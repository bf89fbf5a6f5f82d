#include "extension/gui/TransformFollowerManager.h"

#include "engine/core/Log.h"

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

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::RectTransform& UIElementParent,
                                                       const engine::Vector3& position) {
    engine::Camera* camera = MainCamera();
    if (!camera) return TransformFollowerUI::NoTargetPosition;
    // Every canvas is drawn over the screen, so the screen point needs no camera of its own.
    const engine::Vector3 screen = camera->WorldToScreenPoint(position);
    return UIElementParent.ScreenToLocalPoint({screen.x, screen.y});
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::RectTransform& UIElementParent,
                                                      const engine::Vector3& position) {
    const engine::Vector2 screen = UIElementParent.LocalToScreenPoint(GetAnchorPos(UIElementParent, position));
    return {screen.x, screen.y, 0};
}

} // namespace KeloExtension::GUI
