/*
 * Keeps one camera of the list enabled and steps through the list as a ring. SetCameraFollow ties
 * it together: it optionally switches, turns the colliders off for the length of a blend, and aims
 * the current camera at the target. Field of view and follow distance go to all cameras, so a
 * switch changes neither.
 */
#include "game/player/VirtualCameraControllerC.h"

#include "engine/camera/CameraCollider.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManagerC.h"

void VirtualCameraControllerC::SetUp() {
    if (!mainCamera) mainCamera = engine::Scene::Active().FindObjectOfType<engine::CameraBrain>();
    colliders.clear();
    for (auto* c : gameObject().GetComponentsInChildren<engine::CameraCollider>(true)) colliders.emplace_back(c);
    currentCameraIndex = 0;
    currentCamera = cameras.empty() ? nullptr : cameras[0].Get();
    // Disabling all before enabling the first leaves one camera live, whatever state the scene was
    // saved in.
    for (auto& camera : cameras)
        if (camera) camera->SetEnabled(false);
    if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerC::Start() {
    // Without a data manager the middle of the range is used: 65 with the default limits of 50 and
    // 80.
    float f = DataManagerC::Ins() ? DataManagerC::Ins()->FOVSeting() : 0.5f;
    UpdateFovSetting(f);
    fovToken = DataManagerC::OnChangeFOV.Subscribe([this](float percent) { UpdateFovSetting(percent); });
}

void VirtualCameraControllerC::OnDestroy() {
    // The event is static and its handler holds a bare this, so the subscription must not outlive
    // the component.
    DataManagerC::OnChangeFOV.Unsubscribe(fovToken);
    Singleton::OnDestroy();
}

// Linear between the limits: 0.25 with 50 and 80 gives 57.5. The value is not clamped here.
void VirtualCameraControllerC::UpdateFovSetting(float percent) { SetFOV(minFOV + percent * (maxFOV - minFOV)); }

void VirtualCameraControllerC::SetFOV(float value) {
    for (auto& camera : cameras)
        if (camera) camera->lens.fieldOfView = value;
}

void VirtualCameraControllerC::SwitchCamera() {
    if (cameras.empty()) return;
    if (currentCamera) currentCamera->SetEnabled(false);
    // Wraps at the end: with three cameras, index 2 is followed by 0. A single camera is switched
    // off and on again.
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    currentCamera = cameras[static_cast<size_t>(currentCameraIndex)].Get();
    if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerC::SetCollidersEnabled(bool enabled) {
    for (auto& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void VirtualCameraControllerC::SetCameraFollow(engine::GameObject& target, bool switchCam) {
    // Must come before the target is set: the new camera then gets it, while the one being left
    // keeps its old target during the blend.
    if (switchCam) SwitchCamera();
    SetCollidersEnabled(false);
    // Only the latest pause re-enables them: two teleports in a row keep them off for a full blend.
    uint64_t pause = ++colliderPause;
    // The delayed call can fire after this component is gone, so it checks a Ref instead of using
    // this.
    engine::Ref<VirtualCameraControllerC> self(this);
    engine::tween::Tween::DelayedCall(TimeChangeCamera(), [self, pause] {
        if (self && self->colliderPause == pause) self->SetCollidersEnabled(true);
    }, true);
    if (currentCamera) {
        currentCamera->follow = &target;
        currentCamera->lookAt = &target;
    }
}

void VirtualCameraControllerC::ToggleView(bool isThirdPerson) {
    for (auto& camera : cameras)
        if (camera) camera->body.cameraDistance = isThirdPerson ? 10.0f : 0.0f;
}
