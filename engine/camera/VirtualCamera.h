// A virtual camera: where a view would be and what it would see, following a target from
// behind at a third-person distance. The camera brain on the real camera shows the live virtual
// camera that was enabled last and blends to a newly enabled one.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <cstdint>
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

// How the view trails its target. The vertical damping is slower than the horizontal one so a
// jump reads as the figure rising on screen, not as the world dropping; the trail is capped so
// the figure stays in the frame. Falling fast tilts the view down, and when a ground probe mask
// is set the view also tilts as far as it must to keep the spot below the target in the frame.
struct ThirdPersonFollow {
    Vector3 shoulderOffset{0.4f, 0.2f, 0};
    float verticalArmLength = 0.3f;
    float cameraDistance = 10.0f;  // behind the shoulder, metres
    float damping = 0.1f;          // horizontal: seconds to close most of a gap; 0 follows rigidly
    float verticalDamping = 0.1f;  // the same, up and down
    float maxVerticalLag = 2.5f;   // metres the trailing point may be above or below the target
    float lookDownSpeed = 8.0f;    // m/s of falling where the view starts to tilt down
    float lookDownFullSpeed = 20.0f; // m/s of falling where the tilt is `maxLookDown`
    float maxLookDown = 0.0f;      // degrees; 0 never tilts
    float lookDownDamping = 0.25f; // seconds for the tilt to settle
    uint32_t groundLayers = 0;     // layers the spot below the target is looked for on; 0 for none
    float groundReach = 60.0f;     // metres below the target the spot is looked for
    float groundMargin = 0.85f;    // how far toward the bottom edge the spot may sit (1 = on it)
    float tiltLimit = 0.55f;       // the most the view tilts, as a share of half the field of view,
                                   // so the target stays clear of the top edge

    static void Describe(FieldList& f) {
        f.field("shoulderOffset", &ThirdPersonFollow::shoulderOffset).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("verticalArmLength", &ThirdPersonFollow::verticalArmLength).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("cameraDistance", &ThirdPersonFollow::cameraDistance).Range(0, engine::math::WorldExtent)
            .field("damping", &ThirdPersonFollow::damping).Range(0, engine::MaxContentSeconds)
            .field("verticalDamping", &ThirdPersonFollow::verticalDamping).Range(0, engine::MaxContentSeconds)
            .field("maxVerticalLag", &ThirdPersonFollow::maxVerticalLag).Range(0, engine::math::WorldExtent)
            .field("lookDownSpeed", &ThirdPersonFollow::lookDownSpeed).Range(0, 1000)
            .field("lookDownFullSpeed", &ThirdPersonFollow::lookDownFullSpeed).Range(0, 1000)
            .field("maxLookDown", &ThirdPersonFollow::maxLookDown).Range(0, 80)
            .field("lookDownDamping", &ThirdPersonFollow::lookDownDamping).Range(0, engine::MaxContentSeconds)
            .field("groundLayers", &ThirdPersonFollow::groundLayers)
            .field("groundReach", &ThirdPersonFollow::groundReach).Range(0, engine::math::WorldExtent)
            .field("groundMargin", &ThirdPersonFollow::groundMargin).Range(0.1, 1)
            .field("tiltLimit", &ThirdPersonFollow::tiltLimit).Range(0, 1);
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

    // Degrees the view is tilted down beyond the target's own pitch this frame (falling, or
    // keeping the spot below in view).
    float LookDown() const { return lookDown; }
    // How fast the target falls, m/s (positive down), smoothed over a few frames.
    float FallSpeed() const { return fallSpeed; }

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
    float GroundLookDown() const;

    Vector3 dampedOrigin{0, 0, 0};
    Vector3 lastTarget{0, 0, 0};
    float fallSpeed = 0;
    float lookDown = 0;
    bool hasPose = false;
};
ENGINE_SERIALIZABLE(VirtualCamera);

} // namespace engine
