/*
 * Rebuilds the sphere from values without their signs: radius 0.5 at scale (1, -3, 2) gives 0.5 *
 * 3 = 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

std::unique_ptr<physics::CollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    return physics::CollisionShape::Sphere(std::abs(radius) * std::max({s.x, s.y, s.z}));
}

} // namespace engine
