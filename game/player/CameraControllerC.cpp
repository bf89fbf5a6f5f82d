/*
 * Turns drag input into a target angle and eases the pivot's local rotation toward it. Start
 * subscribes to the touch panel and to the sensitivity setting, and OnDestroy drops both
 * subscriptions because their callbacks capture this object. Input changes only the target; Update
 * does the turning.
 */
#include "game/player/CameraControllerC.h"

#include "engine/core/Time.h"
#include "extension/TransformExtension.h"
#include "game/data/DataManagerC.h"
#include "game/player/UITouchPanelC.h"
#include "game/player/VirtualCameraControllerC.h"

namespace math = engine::math;

void CameraControllerC::Start() {
    RegisterControlEvent();
    Refocus();
    float sensitivity = DataManagerC::Ins() ? DataManagerC::Ins()->SensitiveSeting() : 0.5f;
    UpdateRotateStrength(sensitivity);
    sensitiveToken = DataManagerC::OnChangeSensitive.Subscribe([this](float percent) { UpdateRotateStrength(percent); });
}

void CameraControllerC::OnDestroy() {
    UITouchPanelC::OnChangeInput.Unsubscribe(inputToken);
    DataManagerC::OnChangeSensitive.Unsubscribe(sensitiveToken);
}

void CameraControllerC::RegisterControlEvent() {
    inputToken = UITouchPanelC::OnChangeInput.Subscribe([this](engine::Vector2 delta) { UpdateInput(delta); });
}

void CameraControllerC::UpdateRotateStrength(float percent) {
    // Maps 0..1 onto base minus range to base plus range: with 0.25 and 0.15, 0 gives 0.10, 0.5
    // gives 0.25 and 1 gives 0.40.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + percent * 2.0f * rotateStrengthRange;
}

void CameraControllerC::UpdateInput(engine::Vector2 delta) {
    // Pitch stops short of straight up and down, so the view cannot flip over; yaw is left
    // unbounded.
    targetAngle.x = math::Clamp(targetAngle.x - delta.y * rotateStrength, minXAngle, maxXAngle);
    targetAngle.y += delta.x * rotateStrength;
}

void CameraControllerC::Update() {
    // The clamp stops a long frame from overshooting: at speed 12, any frame over 1/12 s lands on
    // the target.
    float t = math::Clamp01(rotateSpeed * engine::Time::DeltaTime());
    transform().SetLocalRotation(math::Lerp(transform().LocalRotation(), math::Euler(targetAngle), t));
}

void CameraControllerC::Refocus() {
    if (auto* cameras = VirtualCameraControllerC::Ins()) cameras->SetCameraFollow(gameObject(), true);
    // The target is pitched while the rotation is reset to level, so the view eases down to 18
    // degrees after a refocus.
    targetAngle = {18, 0, 0};
    transform().SetLocalEulerAngles({0, 0, 0});
}

void CameraControllerC::ToggleView(bool isThirdPerson) {
    KeloExtension::TransformExtension::SetLocalPositionY(transform(), isThirdPerson ? 1.5f : 3.0f);
}
