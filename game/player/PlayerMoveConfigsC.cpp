/*
 * Binds the movement and ledge-climb tuning to named data fields and checks the values that the
 * player cannot move without. Two describers pair each name with a member and, for the numbers,
 * the interval it may take; the climb settings form a group of their own inside the larger asset.
 * Those intervals are wide and several include zero, so a separate check covers the few values
 * that must be strictly positive.
 */
#include "game/player/PlayerMoveConfigsC.h"

#include "engine/assets/LoadContext.h"

// The strings are the keys of the data, so renaming one cuts it off from content that uses the old
// name, while a member can be renamed freely.
void ClimbConfig::Describe(engine::FieldList& f) {
    // Each Range bounds the field named just before it, so the pairs must move together. RaycastZ
    // and BeginOffset are signed offsets and may be negative; the layer mask and the ease are not
    // quantities and carry no bounds. PlayerC refuses a ledge whose angle is at or above
    // AngleThreshold, so 0 turns grabbing off.
    f.field("Layer", &ClimbConfig::Layer)
        .field("RaycastHeight", &ClimbConfig::RaycastHeight).Range(0, engine::math::WorldExtent)
        .field("RaycastZ", &ClimbConfig::RaycastZ).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("RaycastDistance", &ClimbConfig::RaycastDistance).Range(0, engine::math::WorldExtent)
        .field("RaycastRadius", &ClimbConfig::RaycastRadius).Range(0, engine::math::WorldExtent)
        .field("HandDistance", &ClimbConfig::HandDistance).Range(0, engine::math::WorldExtent)
        .field("ClimbStep", &ClimbConfig::ClimbStep).Range(0, engine::math::WorldExtent)
        .field("BeginOffset", &ClimbConfig::BeginOffset).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("TimeDo", &ClimbConfig::TimeDo).Range(0, engine::MaxContentSeconds)
        .field("AngleThreshold", &ClimbConfig::AngleThreshold).Range(0, 180)
        .field("DoEase", &ClimbConfig::DoEase);
}

void PlayerMoveConfigsC::Describe(engine::FieldList& f) {
    using P = PlayerMoveConfigsC;
    // Fall speeds take signed ranges because down is negative: MinFallVelocity defaults to -40.
    // P::ClimbConfig here is the member, which shares its name with its type.
    f.field("GroundLayer", &P::GroundLayer)
        .field("GroundCheckRadius", &P::GroundCheckRadius).Range(0, engine::math::WorldExtent)
        .field("GroundCheckOffset", &P::GroundCheckOffset).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("GroundCheckDistance", &P::GroundCheckDistance).Range(0, engine::math::WorldExtent)
        .field("SpeedChange", &P::SpeedChange).Range(0, engine::math::WorldExtent)
        .field("BaseMoveSpeed", &P::BaseMoveSpeed).Range(0, engine::math::WorldExtent)
        .field("VehicleBoostSpeed", &P::VehicleBoostSpeed).Range(0, engine::math::WorldExtent)
        .field("BoostMovementSpeed", &P::BoostMovementSpeed).Range(0, engine::math::WorldExtent)
        .field("RotationSpeed", &P::RotationSpeed).Range(0, engine::math::WorldExtent)
        .field("Gravity", &P::Gravity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("MinFallVelocity", &P::MinFallVelocity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("NormalLandingVelocity", &P::NormalLandingVelocity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("HardLandingVelocity", &P::HardLandingVelocity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("DeadFallVelocity", &P::DeadFallVelocity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("HardFallingHeight", &P::HardFallingHeight).Range(0, engine::math::WorldExtent)
        .field("EdgeFallFactor", &P::EdgeFallFactor).Range(0, engine::math::WorldExtent)
        .field("NoSlipDistance", &P::NoSlipDistance).Range(0, engine::math::WorldExtent)
        .field("JumpBufferTime", &P::JumpBufferTime).Range(0, engine::MaxContentSeconds)
        .field("NormalJumpForce", &P::NormalJumpForce).Range(0, engine::math::WorldExtent)
        .field("HighJumpForce", &P::HighJumpForce).Range(0, engine::math::WorldExtent)
        .field("ClimbConfig", &P::ClimbConfig)
        .field("EnvReduceSpeed", &P::EnvReduceSpeed).Range(0, engine::math::WorldExtent)
        .field("FlySpeed", &P::FlySpeed).Range(0, engine::math::WorldExtent)
        .field("FlyVelocity", &P::FlyVelocity).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("FlyVelocityUpdateSpeed", &P::FlyVelocityUpdateSpeed).Range(0, engine::math::WorldExtent)
        .field("FlyReduceSpeed", &P::FlyReduceSpeed).Range(0, engine::math::WorldExtent);
}

// Zero Gravity passes its range above, yet UpdateCharacter would then never pull the player down.
void PlayerMoveConfigsC::Validate(engine::LoadContext& context) const {
    std::string zero;
    // Written as !(value > 0) so that NaN is caught along with zero and negatives.
    for (const auto& [name, value] : {std::pair{"BaseMoveSpeed", BaseMoveSpeed}, std::pair{"Gravity", Gravity},
                                      std::pair{"NormalJumpForce", NormalJumpForce}, std::pair{"SpeedChange", SpeedChange}})
        if (!(value > 0)) zero += std::string(zero.empty() ? "" : ", ") + name;
    // All failures go into one error: Gravity 0 and NormalJumpForce -1 give "Gravity,
    // NormalJumpForce".
    if (!zero.empty()) context.Error("the player cannot climb: " + zero + " must be above 0");
}
