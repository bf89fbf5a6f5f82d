// The player's movement and ledge-climb tuning, a data asset. Velocities in m/s, accelerations in
// m/s², times in seconds of the game clock; negative velocities point down.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Ease.h"

#include <cstdint>

struct ClimbConfig {
    uint32_t Layer = engine::Physics::DefaultRaycastLayers; // grabbable tops; also block head room
    float RaycastHeight = 2.0f;    // above the player's position, start of the ledge probes
    float RaycastZ = 0.3f;         // ahead along the model's facing
    float RaycastDistance = 1.2f;  // length of each downward ledge probe
    float RaycastRadius = 0.1f;
    float HandDistance = 0.25f;    // sideways offset of the two probes
    float ClimbStep = 0.4f;        // farthest horizontal start of a climb from the ledge point
    float BeginOffset = 1.4f;      // how far below the ledge point a climb starts
    float TimeDo = 0.8f;           // duration of the pull-up
    float AngleThreshold = 40.0f;  // degrees from horizontal
    engine::tween::Ease DoEase = engine::tween::Ease::InOutSine;

    static void Describe(engine::FieldList& f);
};

class PlayerMoveConfigsC : public engine::DataAsset {
public:
    uint32_t GroundLayer = engine::Physics::DefaultRaycastLayers; // not the player's own layer
    float GroundCheckRadius = 0.34f; // just under the capsule radius: walls beside are not ground
    float GroundCheckOffset = 0.1f;
    float GroundCheckDistance = 0.5f;
    float SpeedChange = 10.0f; // read by no behaviour (no unit); kept because the shipped tuning sets it
    float BaseMoveSpeed = 5.0f;
    float VehicleBoostSpeed = 5.0f;
    float BoostMovementSpeed = 10.0f;
    float RotationSpeed = 10.0f;
    float Gravity = 25.0f;
    float MinFallVelocity = -40.0f;
    float NormalLandingVelocity = -8.0f;
    float HardLandingVelocity = -18.0f;
    float DeadFallVelocity = -24.0f;
    float HardFallingHeight = 6.0f;
    float EdgeFallFactor = 6.0f;  // 1/s²: sideways push off an edge, per metre the ground contact is off centre
    float NoSlipDistance = 0.2f;  // m: how far the ground contact may be off the capsule's centre with no push
    float JumpBufferTime = 0.5f;
    float NormalJumpForce = 8.0f;
    float HighJumpForce = 8.0f;
    ::ClimbConfig ClimbConfig;
    float EnvReduceSpeed = 2.0f;
    float FlySpeed = 5.0f;
    float FlyVelocity = 5.0f;
    float FlyVelocityUpdateSpeed = 4.0f; // 1/s: share of the gap to the target rise speed closed per second
    float FlyReduceSpeed = 2.0f;

    static void Describe(engine::FieldList& f);
    // A player who cannot walk, fall or jump cannot climb: those speeds must be above 0.
    void Validate(engine::LoadContext& context) const override;
};
ENGINE_SERIALIZABLE(PlayerMoveConfigsC);

// The tuning the game ships, as a resource path.
inline constexpr const char* PlayerMoveConfigsPath = "Datas/Configs/PlayerMoveConfigs";
