/*
 * Enabling a camera stamps it from a rising counter and lists it as live; disabling delists it.
 * `UpdatePose` moves the damped copy of the follow position first and derives the pose from it, so
 * the view lags the target's movement but takes its rotation at once. Without a follow target the
 * pose is the object's own transform.
 */
#include "engine/camera/VirtualCamera.h"

namespace engine {
namespace {
uint64_t gActivationCounter = 0;
std::vector<VirtualCamera*> gLive;
} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return gLive; }

void VirtualCamera::OnEnable() {
    activationStamp = ++gActivationCounter;
    // Makes the next `UpdatePose` start on the target instead of gliding from where the camera was
    // last used.
    hasPose = false;
    gLive.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(gLive, this); }

Vector3 VirtualCamera::PivotPosition() const {
    if (!follow) return transform().Position();
    const Transform& t = follow->transform();
    Vector3 origin = hasPose ? dampedOrigin : t.Position();
    return origin + t.Rotation() * body.shoulderOffset + math::Up * body.verticalArmLength;
}

Quaternion VirtualCamera::DesiredRotation() const {
    if (lookAt && follow && lookAt.Get() != follow.Get()) {
        Vector3 dir = lookAt->transform().Position() - DesiredPosition();
        // A `lookAt` target at the camera's own position gives no direction, so the follow
        // target's rotation is used instead.
        if (math::SqrMagnitude(dir) > 1e-8f) return math::LookRotation(dir);
    }
    return follow ? follow->transform().Rotation() : transform().Rotation();
}

Vector3 VirtualCamera::DesiredPosition() const {
    if (!follow) return transform().Position();
    return PivotPosition() - follow->transform().Forward() * body.cameraDistance;
}

void VirtualCamera::UpdatePose(float dt, bool snap) {
    if (follow) {
        Vector3 target = follow->transform().Position();
        if (snap || !hasPose || body.damping <= 0 || dt <= 0) {
            dampedOrigin = target;
        } else {
            // Exponential approach: most of the gap closes within `damping` seconds at any frame rate.
            float k = 1.0f - std::exp(-dt * 3.0f / body.damping);
            // With damping 0.1 and dt 1/60, k = 1 - e^-0.5, about 0.39.
            dampedOrigin = math::LerpUnclamped(dampedOrigin, target, k);
        }
        hasPose = true;
    }
    position = DesiredPosition();
    rotation = DesiredRotation();
}

} // namespace engine
