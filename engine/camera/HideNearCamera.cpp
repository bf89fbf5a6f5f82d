/*
 * Each frame measures the main camera's distance to a point on the object, switches off the
 * enabled mesh renderers beneath it when too close, and remembers them for Show.
 */
#include "engine/camera/HideNearCamera.h"

#include "engine/render/Camera.h"

namespace engine {

void HideNearCamera::LateUpdate() {
    Camera* camera = Camera::Main();
    if (!camera) return Show();
    const Vector3 point = transform().TransformPoint(centre);
    const float away = math::Distance(camera->transform().Position(), point);
    // With the defaults it hides below 1.4 m and shows again beyond 1.6 m; in between, the current
    // state stays.
    if (hidden && away > distance + margin) return Show();
    if (!hidden && away >= distance) return;
    hidden = true;
    // Every frame while hidden: a renderer added meanwhile (a new hat) is hidden too.
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        switchedOff.emplace_back(renderer);
    }
}

void HideNearCamera::Show() {
    for (auto& renderer : switchedOff)
        if (renderer) renderer->SetEnabled(true);
    switchedOff.clear();
    hidden = false;
}

} // namespace engine
