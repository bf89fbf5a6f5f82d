#include "engine/camera/CameraCollider.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SteepestBoom = 70.0f; // degrees above the horizontal a raised boom may reach

float Ease(float seconds, float dt) { return seconds <= 0 ? 1.0f : 1.0f - std::exp(-dt * 3.0f / seconds); }

} // namespace

Quaternion CameraCollider::Rotation(const Vector3& offset, Turn turn) {
    Quaternion raise{1, 0, 0, 0};
    if (turn.lift != 0) {
        const Vector3 flat{offset.x, 0, offset.z};
        if (math::SqrMagnitude(flat) > 1e-8f) {
            const Vector3 axis = math::Normalized(math::Cross(flat, math::Up));
            raise = math::AngleAxis(turn.lift, axis);
            if ((raise * offset).y < offset.y) raise = math::AngleAxis(-turn.lift, axis);
        }
    }
    return math::AngleAxis(turn.swing, math::Up) * raise;
}

float CameraCollider::FreeLength(const Vector3& from, const Vector3& direction, float length) const {
    RaycastHit hit;
    if (Physics::SphereCast(from, radius, direction, hit, length, collideAgainst)) return hit.distance;
    return length;
}

CameraCollider::Turn CameraCollider::WantedTurn(const Vector3& from, const Vector3& offset, float length,
                                               bool sideways) const {
    if (swingStep <= 0) return {};
    const float clear = clearShare * length;
    auto freeAt = [&](Turn t) { return FreeLength(from, math::Normalized(Rotation(offset, t) * offset), length); };
    const float straight = freeAt({});
    if (straight >= clear) return {};
    const float elevation = math::Rad2Deg * std::asin(std::clamp(offset.y / length, -1.0f, 1.0f));
    const float maxLift = std::clamp(SteepestBoom - elevation, 0.0f, liftLimit);
    const float maxSwing = sideways ? swingLimit : 0.0f;
    // The smallest clear turn: rising first, as it keeps the heading; sideways, on a tie the side
    // the boom already leans to, so it never flips.
    const float side = swing < 0 ? -1.0f : 1.0f;
    Turn best;
    float bestFree = straight;
    auto consider = [&](Turn t) {
        const float free = freeAt(t);
        if (free > bestFree + 1e-3f) {
            best = t;
            bestFree = free;
        }
        return free >= clear;
    };
    for (float angle = swingStep; angle <= std::max(maxSwing, maxLift) + 1e-3f; angle += swingStep) {
        if (angle <= maxLift + 1e-3f && consider({0, angle})) return {0, angle};
        if (angle > maxSwing + 1e-3f) continue;
        for (float sign : {side, -side})
            if (consider({sign * angle, 0})) return {sign * angle, 0};
    }
    // Nothing clear: the roomiest turn, when it is worth turning for; boxed in, come in straight.
    return bestFree >= 2 * straight && bestFree >= straight + 1.0f ? best : Turn{};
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
    const Turn goal = WantedTurn(pivot, offset, wanted, turnRate <= holdTurnRate);
    if (distance >= 0 && deltaTime > 0) {
        const float k = Ease(swingTime, deltaTime), most = swingSpeed * deltaTime;
        const auto ease = [k, most](float from, float to) { return from + std::clamp((to - from) * k, -most, most); };
        const Turn eased{ease(swing, goal.swing), ease(lift, goal.lift)};
        // Still blocked where the easing has got to: hurry on toward the clear turn.
        const float step = catchUpSpeed * deltaTime;
        auto hurry = [step](float from, float easedTo, float to) {
            return to > easedTo ? std::min(to, std::max(easedTo, from + step)) : std::max(to, std::min(easedTo, from - step));
        };
        const Turn hurried{hurry(swing, eased.swing, goal.swing), hurry(lift, eased.lift, goal.lift)};
        const bool blocked =
            FreeLength(pivot, math::Normalized(Rotation(offset, eased) * offset), wanted) < clearShare * wanted;
        const Turn next = blocked ? hurried : eased;
        swing = next.swing;
        lift = next.lift;
    }
    if (std::abs(goal.swing - swing) < 0.01f) swing = goal.swing;
    if (std::abs(goal.lift - lift) < 0.01f) lift = goal.lift;
    const Quaternion turn = Rotation(offset, {swing, lift});
    Vector3 direction = math::Normalized(turn * offset);

    float allowed = std::max(std::min(minimumDistance, wanted), FreeLength(pivot, direction, wanted));
    if (distance < 0 || allowed < distance) distance = allowed; // in at once: never inside a wall
    else distance = std::min(allowed, distance + std::max(recoverySpeed * deltaTime, (allowed - distance) * Ease(recoveryTime, deltaTime)));
    camera.position = pivot + direction * distance;
    if (swing != 0 || lift != 0) camera.rotation = turn * camera.rotation;
}

} // namespace engine
