// A capsule moved by the game rather than by forces. `Move` slides it along whatever it meets
// (every surface of the move at once), steps onto ledges up to `stepOffset`, stands on ground up
// to `slopeLimit` and slides down steeper ground, keeps `skinWidth` away from surfaces, and
// reports which sides touched. It recovers from starting inside geometry, never passes through
// it, and stays upright whatever its object's rotation. A disabled controller neither moves nor
// collides. It is a moving collider for triggers.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

#include <memory>

namespace engine {

namespace physics {
class KinematicCapsule;
}

class CharacterController : public Collider {
public:
    CharacterController();
    CharacterController(const CharacterController& other);
    ~CharacterController() override;

    // Moves by `motion` (world metres) and returns the sides that touched something.
    CollisionFlags Move(const Vector3& motion);
    // Touched ground during the last move.
    bool IsGrounded() const { return grounded; }
    CollisionFlags Flags() const { return flags; }
    // Displacement of the last move over that frame's duration.
    Vector3 Velocity() const { return velocity; }

    float Height() const { return settings.height; }
    void SetHeight(float value);
    float Radius() const { return settings.radius; }
    void SetRadius(float value);
    float SkinWidth() const { return settings.skinWidth; }
    void SetSkinWidth(float value);
    float StepOffset() const { return settings.stepOffset; }
    void SetStepOffset(float value);
    // Degrees.
    float SlopeLimit() const { return settings.slopeLimit; }
    void SetSlopeLimit(float value);
    float MinMoveDistance() const { return settings.minMoveDistance; }
    void SetMinMoveDistance(float value);
    // Layers the controller collides with.
    uint32_t CollisionMask() const { return settings.collisionMask; }
    void SetCollisionMask(uint32_t mask);

    bool IsMoving() const override { return true; }
    physics::Pose WorldPose() const override;
    void OnEnable() override;

    static void Describe(FieldList& f) {
        Collider::Describe(f);
        f.property("height", &CharacterController::Height, &CharacterController::SetHeight).Range(0, engine::math::WorldExtent)
            .property("radius", &CharacterController::Radius, &CharacterController::SetRadius).Range(0, engine::math::WorldExtent)
            .property("skinWidth", &CharacterController::SkinWidth, &CharacterController::SetSkinWidth).Range(0, engine::math::WorldExtent)
            .property("stepOffset", &CharacterController::StepOffset, &CharacterController::SetStepOffset).Range(0, engine::math::WorldExtent)
            .property("slopeLimit", &CharacterController::SlopeLimit, &CharacterController::SetSlopeLimit).Range(0, 180)
            .property("minMoveDistance", &CharacterController::MinMoveDistance, &CharacterController::SetMinMoveDistance).Range(0, engine::math::WorldExtent)
            .property("collisionMask", &CharacterController::CollisionMask, &CharacterController::SetCollisionMask);
    }

protected:
    std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const override;

private:
    struct Settings {
        float radius = 0.5f;
        float height = 2.0f;
        float skinWidth = 0.08f;
        float stepOffset = 0.3f;
        float slopeLimit = 45.0f;
        float minMoveDistance = 0.0f;
        uint32_t collisionMask = 0xFFFFFFFFu;
    };
    void SettingsChanged();
    physics::KinematicCapsule& Motor();

    Settings settings;
    std::unique_ptr<physics::KinematicCapsule> motor; // made on first move, never copied
    bool grounded = false;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity{0, 0, 0};
};

ENGINE_SERIALIZABLE(CharacterController);

} // namespace engine
