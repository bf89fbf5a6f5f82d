#include "engine/camera/CameraCollider.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"

namespace engine {

void CameraCollider::PostPipeline(VirtualCamera& camera, float deltaTime) {
    // Cast from the follow target itself: it is where the player stands, never inside a wall,
    // while the shoulder-offset pivot can be (backed into a corner).
    Vector3 pivot = camera.follow ? camera.follow->transform().Position() : camera.PivotPosition();
    Vector3 offset = camera.position - pivot;
    float wanted = math::Magnitude(offset);
    if (wanted < 1e-4f) return;
    Vector3 direction = offset / wanted;

    float allowed = wanted;
    RaycastHit hit;
    if (Physics::SphereCast(pivot, radius, direction, hit, wanted, collideAgainst))
        allowed = std::max(minimumDistance, hit.distance);

    if (distance < 0 || allowed < distance) distance = allowed; // in at once: never inside a wall
    else distance = std::min(allowed, distance + recoverySpeed * deltaTime);
    camera.position = pivot + direction * distance;
}

} // namespace engine
