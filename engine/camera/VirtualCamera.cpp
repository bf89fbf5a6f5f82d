/*
 * Keeps the list of enabled virtual cameras and works out where each one stands and looks.
 * UpdatePose advances the stored state in order: first the damped origin and fall speed, then the
 * tilt, and last the position and rotation derived from them. The desired position does not depend
 * on the tilt, so the ground probe can use it while the tilt is still being decided.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Incremented before use, so the first camera enabled gets 1 and a stamp of 0 means never enabled.
uint64_t gActivationCounter = 0;
std::vector<VirtualCamera*> gLive;
} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return gLive; }

void VirtualCamera::OnEnable() {
    activationStamp = ++gActivationCounter;
    // Makes the next UpdatePose start on the target instead of trailing in from where the camera
    // was before it was disabled.
    hasPose = false;
    gLive.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(gLive, this); }

Vector3 VirtualCamera::PivotPosition() const {
    if (!follow) return transform().Position();
    const Transform& t = follow->transform();
    // Only the origin is damped. The shoulder offset turns with the target's current rotation at
    // once.
    Vector3 origin = hasPose ? dampedOrigin : t.Position();
    return origin + t.Rotation() * body.shoulderOffset + math::Up * body.verticalArmLength;
}

Quaternion VirtualCamera::DesiredRotation() const {
    // A separate aim object replaces the follow rotation, and lookDown is not added to it. When
    // both references name the same object, the follow rotation is used.
    if (lookAt && follow && lookAt.Get() != follow.Get()) {
        Vector3 dir = lookAt->transform().Position() - DesiredPosition();
        if (math::SqrMagnitude(dir) > 1e-8f) return math::LookRotation(dir);
    }
    const Quaternion base = follow ? follow->transform().Rotation() : transform().Rotation();
    // Multiplying on the right tilts about the base rotation's own x axis, not the world's.
    return lookDown > 0 ? base * math::Euler(lookDown, 0, 0) : base;
}

Vector3 VirtualCamera::DesiredPosition() const {
    if (!follow) return transform().Position();
    return PivotPosition() - follow->transform().Forward() * body.cameraDistance;
}

namespace {

// Exponential approach: most of the gap closes within `seconds` at any frame rate.
float Approach(float seconds, float dt) { return seconds <= 0 ? 1.0f : 1.0f - std::exp(-dt * 3.0f / seconds); }

} // namespace

// The tilt that brings the spot straight below the target up to `groundMargin` of the lower half
// of the view, from where the view would be with no tilt.
float VirtualCamera::GroundLookDown() const {
    if (body.groundLayers == 0 || !follow) return 0;
    const Vector3 target = follow->transform().Position();
    RaycastHit hit;
    if (!Physics::Raycast(target, -math::Up, hit, body.groundReach, body.groundLayers)) return 0;
    const Vector3 eye = DesiredPosition();
    const Vector3 forward = follow->transform().Forward();
    const Vector3 toSpot = hit.point - eye;
    // Pitch of the spot below the view's axis, in the vertical plane of the view.
    const Vector3 flat = math::Normalized(Vector3(forward.x, 0, forward.z) + Vector3(0, 0, 1e-6f));
    // The 0.01 floor keeps a spot level with or behind the eye from giving an angle past straight
    // down.
    const float spotPitch = std::atan2(-toSpot.y, std::max(0.01f, math::Dot(toSpot, flat)));
    const float axisPitch = std::atan2(-forward.y, std::max(0.01f, math::Dot(forward, flat)));
    // With a 60 degree field of view and a margin of 0.85 this is 25.5 degrees, so a spot 40
    // degrees below a level axis asks for a tilt of 14.5.
    const float allowed = math::Deg2Rad * lens.fieldOfView * 0.5f * body.groundMargin;
    return std::max(0.0f, (spotPitch - axisPitch - allowed) * math::Rad2Deg);
}

void VirtualCamera::UpdatePose(float dt, bool snap) {
    if (follow) {
        const Vector3 target = follow->transform().Position();
        // A zero dt with a pose already held skips the damping, because the fall speed below
        // divides by dt.
        if (snap || !hasPose || dt <= 0) {
            if (snap || !hasPose) {
                dampedOrigin = target;
                fallSpeed = 0;
                lookDown = 0;
            }
        } else {
            // With a damping of 0.1 and a dt of 1/60, the exponent is -0.5 and about 39% of the
            // gap closes.
            const float kh = Approach(body.damping, dt), kv = Approach(body.verticalDamping, dt);
            dampedOrigin.x += (target.x - dampedOrigin.x) * kh;
            dampedOrigin.z += (target.z - dampedOrigin.z) * kh;
            dampedOrigin.y += (target.y - dampedOrigin.y) * kv;
            dampedOrigin.y = math::Clamp(dampedOrigin.y, target.y - body.maxVerticalLag, target.y + body.maxVerticalLag);
            fallSpeed += ((lastTarget.y - target.y) / dt - fallSpeed) * Approach(0.08f, dt);
        }
        lastTarget = target;
        hasPose = true;
    }
    float wanted = 0;
    // The second condition keeps the divisor above zero. With speeds of 8 and 20, falling at 14
    // m/s asks for half of maxLookDown.
    if (body.maxLookDown > 0 && body.lookDownFullSpeed > body.lookDownSpeed)
        wanted = body.maxLookDown * math::Clamp01((fallSpeed - body.lookDownSpeed) / (body.lookDownFullSpeed - body.lookDownSpeed));
    // Never so far that the target itself leaves the upper part of the view.
    const float ceiling = lens.fieldOfView * 0.5f * body.tiltLimit;
    // The larger demand wins; the two are not summed. The ceiling binds both: 60 degrees and a
    // limit of 0.55 allow 16.5.
    wanted = std::min(ceiling, std::max(wanted, GroundLookDown()));
    lookDown = snap ? wanted : lookDown + (wanted - lookDown) * Approach(body.lookDownDamping, dt);
    position = DesiredPosition();
    rotation = DesiredRotation();
}

} // namespace engine
