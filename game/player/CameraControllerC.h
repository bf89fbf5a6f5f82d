// The camera pivot on the player: finger drags on the camera panel set its target pitch and
// yaw, and it eases toward them every frame; the follow camera frames the pivot.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class CameraControllerC : public engine::Component {
public:
    float baseRotateStrength = 0.25f;  // degrees per pixel at middle sensitivity
    float rotateStrengthRange = 0.15f; // spread around it
    float rotateSpeed = 12.0f;         // 1/s
    static constexpr float minXAngle = -88.0f;
    static constexpr float maxXAngle = 88.0f;
    engine::Vector3 targetAngle{18, 0, 0};
    float rotateStrength = 0.25f;

    void Refocus();
    void ToggleView(bool isThirdPerson);
    void UpdateInput(engine::Vector2 delta);
    void UpdateRotateStrength(float percent);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("baseRotateStrength", &CameraControllerC::baseRotateStrength).Range(0, 1000)
            .field("rotateStrengthRange", &CameraControllerC::rotateStrengthRange).Range(0, 1000)
            .field("rotateSpeed", &CameraControllerC::rotateSpeed).Range(0, 1000)
            .field("targetAngle", &CameraControllerC::targetAngle).Range(-3600, 3600);
    }

private:
    void RegisterControlEvent();
    engine::EventToken inputToken;
    engine::EventToken sensitiveToken;
};
ENGINE_SERIALIZABLE(CameraControllerC);
