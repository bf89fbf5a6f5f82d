// Sits on the real camera and shows the live virtual camera that went live last, blending from
// the previous one over `defaultBlendTime` when that changes. Runs in LateUpdate, after
// everything that moves targets.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/VirtualCamera.h"

#include <functional>

namespace engine {

class CameraBrain : public Component {
public:
    static constexpr int ExecutionOrder = 10000;

    float defaultBlendTime = 0.6f; // seconds, real time
    // Receives the field of view shown each frame; when left empty, a Camera on the same
    // object takes it.
    std::function<void(const CameraLens&)> applyLens;

    VirtualCamera* ActiveCamera() const { return active.Get(); }
    bool IsBlending() const { return blendElapsed < blendDuration; }
    const CameraLens& Lens() const { return lens; }

    void Awake() override;
    void LateUpdate() override;
    // Recomputes the shown pose now (tests, teleports).
    void Refresh(float dt);

private:
    VirtualCamera* FindLive() const;

    Ref<VirtualCamera> active;
    Vector3 blendFromPosition{0, 0, 0};
    Quaternion blendFromRotation{1, 0, 0, 0};
    float blendFromFov = 60.0f;
    float blendDuration = 0;
    float blendElapsed = 0;
    CameraLens lens;

public:
    static void Describe(FieldList& f) { f.field("defaultBlendTime", &CameraBrain::defaultBlendTime).Range(0, engine::MaxContentSeconds); }
};
ENGINE_SERIALIZABLE(CameraBrain);

} // namespace engine
