#include "engine/camera/CameraCollider.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CameraCollider::FreeLength(const Vector3& from, const Vector3& direction, float length) const {
    RaycastHit hit;
    if (Physics::SphereCast(from, radius, direction, hit, length, collideAgainst)) return hit.distance;
    return length;
}

float CameraCollider::WantedSwing(const Vector3& from, const Vector3& offset, float length) const {
    if (swingLimit <= 0 || swingStep <= 0) return 0;
    const float clear = clearShare * length;
    auto freeAt = [&](float degrees) {
        return FreeLength(from, math::Normalized(math::AngleAxis(degrees, math::Up) * offset), length);
    };
    if (freeAt(0) >= clear) return 0;
    // The smallest clear turn; on a tie the side the boom already leans to, so it never flips.
    const float side = swing < 0 ? -1.0f : 1.0f;
    for (float turn = swingStep; turn <= swingLimit + 1e-3f; turn += swingStep)
        for (float sign : {side, -side})
            if (freeAt(sign * turn) >= clear) return sign * turn;
    return 0; // boxed in: come in along the straight boom
}

float CameraCollider::Heading(const VirtualCamera& camera) {
    const Vector3 forward = camera.follow ? camera.follow->transform().Forward() : camera.rotation * math::Forward;
    return math::Rad2Deg * std::atan2(forward.x, forward.z);
}

void CameraCollider::PostPipeline(VirtualCamera& camera, float deltaTime) {
    // Cast from the follow target itself: it is where the player stands, never inside a wall,
    // while the shoulder-offset pivot can be (backed into a corner).
    Vector3 pivot = camera.follow ? camera.follow->transform().Position() : camera.PivotPosition();
    Vector3 offset = camera.position - pivot;
    float wanted = math::Magnitude(offset);
    if (wanted < 1e-4f) return;

    const float heading = Heading(camera);
    float turnRate = 0;
    if (distance >= 0 && deltaTime > 0)
        turnRate = std::abs(std::remainder(heading - lastHeading, 360.0f)) / deltaTime;
    lastHeading = heading;
    const float goal = turnRate > holdTurnRate ? 0.0f : WantedSwing(pivot, offset, wanted);
    if (distance >= 0 && deltaTime > 0) {
        const float eased = swing + (goal - swing) * (swingTime <= 0 ? 1.0f : 1.0f - std::exp(-deltaTime * 3.0f / swingTime));
        // Still blocked where the easing has got to: hurry on toward the clear turn.
        const auto freeAt = [&](float degrees) {
            return FreeLength(pivot, math::Normalized(math::AngleAxis(degrees, math::Up) * offset), wanted);
        };
        const float step = catchUpSpeed * deltaTime;
        const float hurried = goal > eased ? std::min(goal, std::max(eased, swing + step))
                                           : std::max(goal, std::min(eased, swing - step));
        swing = hurried != eased && freeAt(eased) < clearShare * wanted ? hurried : eased;
    }
    if (std::abs(goal - swing) < 0.01f) swing = goal;
    const Quaternion turn = math::AngleAxis(swing, math::Up);
    Vector3 direction = math::Normalized(turn * offset);

    float allowed = std::max(std::min(minimumDistance, wanted), FreeLength(pivot, direction, wanted));
    if (distance < 0 || allowed < distance) distance = allowed; // in at once: never inside a wall
    else distance = std::min(allowed, distance + recoverySpeed * deltaTime);
    camera.position = pivot + direction * distance;
    if (swing != 0) camera.rotation = turn * camera.rotation;
}

} // namespace engine
