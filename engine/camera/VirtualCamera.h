// A virtual camera: where a view would be and what it would see, following a target from
// behind at a third-person distance. The camera brain on the real camera shows the live virtual
// camera that was enabled last and blends to a newly enabled one.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

struct CameraLens {
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.0f;

    static void Describe(FieldList& f) {
        f.field("fieldOfView", &CameraLens::fieldOfView).Range(1, 179)
            .field("nearClipPlane", &CameraLens::nearClipPlane).Range(0.0001, engine::math::WorldExtent)
            .field("farClipPlane", &CameraLens::farClipPlane).Range(0.0001, engine::math::WorldExtent);
    }
};

struct ThirdPersonFollow {
    Vector3 shoulderOffset{0.4f, 0.2f, 0};
    float verticalArmLength = 0.3f;
    float cameraDistance = 10.0f; // behind the shoulder, metres
    float damping = 0.1f;         // seconds to close most of a gap; 0 follows rigidly

    static void Describe(FieldList& f) {
        f.field("shoulderOffset", &ThirdPersonFollow::shoulderOffset).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("verticalArmLength", &ThirdPersonFollow::verticalArmLength).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("cameraDistance", &ThirdPersonFollow::cameraDistance).Range(0, engine::math::WorldExtent)
            .field("damping", &ThirdPersonFollow::damping).Range(0, engine::MaxContentSeconds);
    }
};

class VirtualCamera : public Component {
public:
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    CameraLens lens;
    ThirdPersonFollow body;

    // The point the view orbits and keeps its line of sight to: the (damped) follow target raised
    // by the shoulder offset and arm.
    Vector3 PivotPosition() const;
    // The unobstructed pose for this frame.
    Vector3 DesiredPosition() const;
    Quaternion DesiredRotation() const;

    // The pose after damping and collision, as the brain shows it.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    uint64_t activationStamp = 0; // when it last went live; the latest live one is shown

    // Live (enabled, active) virtual cameras, in no particular order.
    static const std::vector<VirtualCamera*>& Live();

    void OnEnable() override;
    void OnDisable() override;
    // Moves the damped follow point toward the target (or onto it with `snap`) and recomputes
    // the pose; camera colliders on the object then pull it out of geometry.
    void UpdatePose(float dt, bool snap);

    static void Describe(FieldList& f) {
        f.field("follow", &VirtualCamera::follow)
            .field("lookAt", &VirtualCamera::lookAt)
            .field("lens", &VirtualCamera::lens)
            .field("body", &VirtualCamera::body);
    }

private:
    Vector3 dampedOrigin{0, 0, 0};
    bool hasPose = false;
};
ENGINE_SERIALIZABLE(VirtualCamera);

} // namespace engine
