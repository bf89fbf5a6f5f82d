/*
 * Each refresh picks the live virtual camera with the highest activation stamp, has it compute its
 * pose, and lets the enabled extensions on its object adjust that pose. The result, blended from
 * the pose shown at the last switch, goes to this transform and to `applyLens`. With no live
 * virtual camera, the transform and lens stay as they were.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCamera* CameraBrain::FindLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::Live())
        if (!best || v->activationStamp > best->activationStamp) best = v;
    return best;
}

void CameraBrain::Awake() {
    // A callback set before `Awake` is kept and the Camera on this object is left alone.
    if (applyLens) return;
    if (Camera* camera = GetComponent<Camera>())
        applyLens = [ref = Ref<Camera>(camera)](const CameraLens& shown) {
            if (ref) ref->SetFieldOfView(shown.fieldOfView);
        };
}

void CameraBrain::LateUpdate() { Refresh(Time::DeltaTime()); }

void CameraBrain::Refresh(float dt) {
    VirtualCamera* live = FindLive();
    if (!live) return;
    if (live != active.Get()) {
        bool first = !active;
        // Starting from the pose on show, even halfway through another blend, keeps a switch from
        // jumping.
        blendFromPosition = transform().Position();
        blendFromRotation = transform().Rotation();
        blendFromFov = lens.fieldOfView;
        active = live;
        blendDuration = first ? 0.0f : defaultBlendTime;
        blendElapsed = 0;
        live->UpdatePose(0, true);
    } else {
        live->UpdatePose(dt, false);
    }
    for (auto& c : live->gameObject().Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* extension = dynamic_cast<VirtualCameraExtension*>(c.get())) extension->PostPipeline(*live, dt);
    }

    Vector3 p = live->position;
    Quaternion q = live->rotation;
    lens = live->lens;
    blendElapsed += Time::UnscaledDeltaTime();
    if (blendElapsed < blendDuration) {
        float t = blendElapsed / blendDuration;
        // A quarter of the way through, t = 0.25 becomes 0.0625 * 2.5 = 0.156.
        t = t * t * (3 - 2 * t); // ease in and out
        p = math::LerpUnclamped(blendFromPosition, p, t);
        q = math::Slerp(blendFromRotation, q, t);
        lens.fieldOfView = math::LerpUnclamped(blendFromFov, lens.fieldOfView, t);
    }
    transform().SetPositionAndRotation(p, q);
    if (applyLens) applyLens(lens);
}

} // namespace engine
