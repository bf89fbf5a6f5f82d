/*
 * Turns the box's scaled size into the half extents of its physics shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

std::unique_ptr<physics::CollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // The absolute value keeps the extents positive under a mirroring, negative scale.
    return physics::CollisionShape::Box(glm::abs(size * scale) * 0.5f);
}

std::shared_ptr<physics::CollisionShape> BoxCollider::BuildSharedShape(const Vector3& scale) const {
    return PhysicsWorld::Instance().SharedBoxShape(glm::abs(size * scale) * 0.5f);
}

} // namespace engine
