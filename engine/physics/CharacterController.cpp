/*
 * Drives a capsule through the physics world for a game object and writes the result back to the
 * object's transform. Move places the motor at the object's position plus the centre, lets it
 * resolve the motion, then takes the centre off again. The setters share one path,
 * SettingsChanged, which hands the values to the motor if there is one and marks the collider's
 * shape for rebuilding.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/KinematicCapsule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/profile/ProfileScope.h"

namespace engine {

CharacterController::CharacterController() = default;

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other), settings(other.settings) {}

CharacterController::~CharacterController() = default;

physics::KinematicCapsule& CharacterController::Motor() {
    if (!motor) {
        // The motor is stored before SettingsChanged runs, because that method skips a null motor
        // and the new capsule would be left without its settings and owner.
        motor = std::make_unique<physics::KinematicCapsule>(PhysicsWorld::Instance().World());
        SettingsChanged();
    }
    return *motor;
}

void CharacterController::SettingsChanged() {
    if (motor) {
        physics::CapsuleSettings s;
        s.radius = settings.radius;
        s.height = settings.height;
        s.skinWidth = settings.skinWidth;
        s.stepOffset = settings.stepOffset;
        s.slopeLimit = settings.slopeLimit;
        s.minMoveDistance = settings.minMoveDistance;
        s.collisionMask = settings.collisionMask;
        motor->SetSettings(s);
        motor->SetOwner(&gameObject());
    }
    ShapeChanged();
}

void CharacterController::OnEnable() {
    // Cleared so that a controller enabled again does not report contacts and speed from a move
    // made before it was disabled.
    grounded = false;
    flags = CollisionFlags::None;
    velocity = {};
    Collider::OnEnable();
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) return CollisionFlags::None;
    ProfileScope scope("Physics");
    PhysicsWorld& physicsWorld = PhysicsWorld::Instance();
    physicsWorld.SyncTransforms();
    physics::KinematicCapsule& capsule = Motor();
    Transform& t = transform();
    Vector3 before = t.Position();
    capsule.SetPosition(before + Center());
    flags = capsule.Move(motion);
    grounded = capsule.IsGrounded();
    Vector3 after = capsule.Position() - Center();
    float dt = Time::DeltaTime();
    // Measured from the distance covered, not the motion asked for: 0.1 m in 0.02 s gives 5 m/s. A
    // zero time step gives zero instead of a division by zero.
    velocity = dt > 0 ? (after - before) / dt : Vector3(0, 0, 0);
    if (after != before) t.SetPosition(after);
    physicsWorld.Moved(*this);
    return flags;
}

physics::Pose CharacterController::WorldPose() const {
    return physics::Pose{transform().Position() + Center(), math::Identity()};
}

std::unique_ptr<physics::CollisionShape> CharacterController::BuildShape(const Vector3&) const {
    // The scale is ignored. A radius of 0 becomes 0.01, and the height is raised to two radii:
    // radius 1.5 with height 2 gives height 3, which is a sphere.
    return physics::CollisionShape::Capsule(std::max(settings.radius, 0.01f),
                                            std::max(settings.height, 2 * std::max(settings.radius, 0.01f)));
}

void CharacterController::SetHeight(float value) { settings.height = value; SettingsChanged(); }
void CharacterController::SetRadius(float value) { settings.radius = value; SettingsChanged(); }
void CharacterController::SetSkinWidth(float value) { settings.skinWidth = value; SettingsChanged(); }
void CharacterController::SetStepOffset(float value) { settings.stepOffset = value; SettingsChanged(); }
void CharacterController::SetSlopeLimit(float value) { settings.slopeLimit = value; SettingsChanged(); }
void CharacterController::SetMinMoveDistance(float value) { settings.minMoveDistance = value; SettingsChanged(); }
void CharacterController::SetCollisionMask(uint32_t mask) { settings.collisionMask = mask; SettingsChanged(); }

} // namespace engine
