// Keeps a virtual camera out of level geometry: a sphere cast from the target toward the wanted
// camera position; when something is in the way the camera comes in to just short of it, and
// it eases back out once the way is clear, so the view never pops.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {

class CameraCollider : public Component, public VirtualCameraExtension {
public:
    uint32_t collideAgainst = ~0u; // layer mask
    float radius = 0.3f;           // more than the near plane's half-diagonal, so it never clips
    float minimumDistance = 0.2f;  // from the pivot
    float recoverySpeed = 6.0f;    // metres per second back out when the way clears

    void PostPipeline(VirtualCamera& camera, float deltaTime) override;
    void OnEnable() override { distance = -1; }

    static void Describe(FieldList& f) {
        f.field("collideAgainst", &CameraCollider::collideAgainst)
            .field("radius", &CameraCollider::radius).Range(0, engine::math::WorldExtent)
            .field("minimumDistance", &CameraCollider::minimumDistance).Range(0, engine::math::WorldExtent)
            .field("recoverySpeed", &CameraCollider::recoverySpeed).Range(0, engine::math::WorldExtent);
    }

private:
    float distance = -1; // the distance shown last frame; negative before the first
};
ENGINE_SERIALIZABLE(CameraCollider);

} // namespace engine
