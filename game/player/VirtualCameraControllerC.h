// Owns the virtual cameras: points the live one at the camera pivot, moves to the next one on
// every teleport (the brain blends over), applies the field-of-view setting, and switches the
// follow distance between third and first person.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Event.h"
#include "extension/Singleton.h"

#include <vector>

class VirtualCameraControllerC : public KeloExtension::Singleton<VirtualCameraControllerC> {
public:
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    float minFOV = 50.0f;
    float maxFOV = 80.0f;
    engine::Ref<engine::CameraBrain> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<engine::Ref<engine::Component>> colliders;

    float TimeChangeCamera() const { return mainCamera ? mainCamera->defaultBlendTime : 0.0f; }

    void SetCameraFollow(engine::GameObject& target, bool switchCam);
    void ToggleView(bool isThirdPerson);
    void SetFOV(float value);
    void UpdateFovSetting(float percent);

    void SetUp() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("cameras", &VirtualCameraControllerC::cameras)
            .field("minFOV", &VirtualCameraControllerC::minFOV).Range(1, 179)
            .field("maxFOV", &VirtualCameraControllerC::maxFOV).Range(1, 179)
            .field("mainCamera", &VirtualCameraControllerC::mainCamera);
    }

private:
    void SwitchCamera();
    void SetCollidersEnabled(bool enabled);
    engine::EventToken fovToken;
    uint64_t colliderPause = 0;
};
ENGINE_SERIALIZABLE(VirtualCameraControllerC);
