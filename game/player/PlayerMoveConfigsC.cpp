#include "game/player/PlayerMoveConfigsC.h"

void ClimbConfig::Describe(engine::FieldList& f) {
    f.field("Layer", &ClimbConfig::Layer)
        .field("RaycastHeight", &ClimbConfig::RaycastHeight)
        .field("RaycastZ", &ClimbConfig::RaycastZ)
        .field("RaycastDistance", &ClimbConfig::RaycastDistance)
        .field("RaycastRadius", &ClimbConfig::RaycastRadius)
        .field("HandDistance", &ClimbConfig::HandDistance)
        .field("ClimbStep", &ClimbConfig::ClimbStep)
        .field("BeginOffset", &ClimbConfig::BeginOffset)
        .field("TimeDo", &ClimbConfig::TimeDo)
        .field("AngleThreshold", &ClimbConfig::AngleThreshold)
        .field("DoEase", &ClimbConfig::DoEase);
}

void PlayerMoveConfigsC::Describe(engine::FieldList& f) {
    using P = PlayerMoveConfigsC;
    f.field("GroundLayer", &P::GroundLayer)
        .field("GroundCheckRadius", &P::GroundCheckRadius)
        .field("GroundCheckOffset", &P::GroundCheckOffset)
        .field("GroundCheckDistance", &P::GroundCheckDistance)
        .field("SpeedChange", &P::SpeedChange)
        .field("BaseMoveSpeed", &P::BaseMoveSpeed)
        .field("VehicleBoostSpeed", &P::VehicleBoostSpeed)
        .field("BoostMovementSpeed", &P::BoostMovementSpeed)
        .field("RotationSpeed", &P::RotationSpeed)
        .field("Gravity", &P::Gravity)
        .field("MinFallVelocity", &P::MinFallVelocity)
        .field("NormalLandingVelocity", &P::NormalLandingVelocity)
        .field("HardLandingVelocity", &P::HardLandingVelocity)
        .field("DeadFallVelocity", &P::DeadFallVelocity)
        .field("HardFallingHeight", &P::HardFallingHeight)
        .field("EdgeFallFactor", &P::EdgeFallFactor)
        .field("NoSlipDistance", &P::NoSlipDistance)
        .field("JumpBufferTime", &P::JumpBufferTime)
        .field("NormalJumpForce", &P::NormalJumpForce)
        .field("HighJumpForce", &P::HighJumpForce)
        .field("ClimbConfig", &P::ClimbConfig)
        .field("EnvReduceSpeed", &P::EnvReduceSpeed)
        .field("FlySpeed", &P::FlySpeed)
        .field("FlyVelocity", &P::FlyVelocity)
        .field("FlyVelocityUpdateSpeed", &P::FlyVelocityUpdateSpeed)
        .field("FlyReduceSpeed", &P::FlyReduceSpeed);
}
