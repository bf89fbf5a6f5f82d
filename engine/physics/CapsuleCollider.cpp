/*
 * Turns radius, height and axis into a physics capsule, announcing each change through
 * ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<physics::CollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    float along = direction == 0 ? s.x : direction == 1 ? s.y : s.z;
    // The radius takes the larger scale of the two cross axes, since a capsule's section stays
    // round.
    float across = direction == 0 ? std::max(s.y, s.z) : direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    return physics::CollisionShape::Capsule(std::abs(radius) * across, std::abs(height) * along);
}

// The unrotated shape lies along y; a quarter turn about z lays it along x, and one about x along
// z.
Quaternion CapsuleCollider::ShapeRotation() const {
    if (direction == 0) return math::AngleAxis(90, math::Forward);
    if (direction == 2) return math::AngleAxis(90, math::Right);
    return math::Identity();
}

} // namespace engine
