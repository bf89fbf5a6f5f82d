/*
 * Tells the physics world about changes to a collider, but only while runtime.registered says it
 * is in that world; otherwise just the fields change. Enabling adds it and disabling removes it,
 * and a new centre, transform, layer or shape is reported through PoseChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Kinematic.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (runtime.registered) PhysicsWorld::Instance().TriggerChanged(*this);
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    if (runtime.registered) PhysicsWorld::Instance().PoseChanged(*this);
}

bool Collider::IsMoving() const {
    for (const auto& c : gameObject().Components())
        if (auto* k = dynamic_cast<const Kinematic*>(c.get()); k && !c->IsDestroyQueued() && k->IsMarking()) return true;
    return false;
}

physics::Pose Collider::WorldPose() const {
    const Transform& t = transform();
    // The centre goes through the whole transform, scale included. ShapeRotation stands on the
    // right so that it applies first, in the object's own axes.
    return physics::Pose{t.TransformPoint(center), t.Rotation() * ShapeRotation()};
}

std::shared_ptr<physics::CollisionShape> Collider::BuildSharedShape(const Vector3& scale) const {
    return std::shared_ptr<physics::CollisionShape>(BuildShape(scale));
}

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::WorldPoseChanged() {
    if (runtime.registered) PhysicsWorld::Instance().PoseChanged(*this);
}

void Collider::LayerChanged() {
    if (runtime.registered) PhysicsWorld::Instance().PoseChanged(*this);
}

void Collider::CompositionChanged() {
    if (runtime.registered) PhysicsWorld::Instance().HearingChanged(*this);
}

void Collider::ShapeChanged() {
    // Set even outside the world, because Leave keeps the old shape for the collider's return.
    runtime.shapeDirty = true;
    if (runtime.registered) PhysicsWorld::Instance().PoseChanged(*this);
}

} // namespace engine
