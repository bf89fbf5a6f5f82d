/*
 * Registers the fields of the feel tuning with the engine's field list and picks the settings
 * block that belongs to a cue. The asset holds one FeelCueSettings per cue, so that struct's
 * Describe covers the inside of each block, while the asset's own Describe names the blocks and
 * adds the landing threshold and the wind. A new cue needs its enumerator, its field, its case in
 * Of and its entry in Describe.
 */
#include "game/flow/GameFeelConfigsC.h"

#include "engine/audio/AudioClipField.h"

void FeelCueSettings::Describe(engine::FieldList& f) {
    using S = FeelCueSettings;
    // Each Range applies to the field named just before it. Squash starts at 0.1, so a scale
    // within the limits neither flattens the character to nothing nor mirrors it.
    f.field("effect", &S::effect)
        .field("sounds", &S::sounds)
        .field("shake", &S::shake).Range(0, 10)
        .field("shakeTime", &S::shakeTime).Range(0, 10)
        .field("fieldOfViewKick", &S::fieldOfViewKick).Range(-60, 60)
        .field("fieldOfViewKickTime", &S::fieldOfViewKickTime).Range(0, 10)
        .field("squash", &S::squash).Range(0.1, 3)
        .field("squashTime", &S::squashTime).Range(0, 10)
        .field("haptic", &S::haptic);
}

const FeelCueSettings& GameFeelConfigsC::Of(FeelCue cue) const {
    switch (cue) {
    case FeelCue::Jump: return Jump;
    case FeelCue::Land: return Land;
    case FeelCue::HardLanding: return HardLanding;
    case FeelCue::Footstep: return Footstep;
    case FeelCue::Spring: return Spring;
    case FeelCue::Bomb: return Bomb;
    case FeelCue::Coin: return Coin;
    case FeelCue::Glass: return Glass;
    case FeelCue::Checkpoint: return Checkpoint;
    case FeelCue::Portal: return Portal;
    case FeelCue::Lift: return Lift;
    case FeelCue::Ship: return Ship;
    }
    // Reached only by a value outside the enumerators, such as 12 cast to FeelCue when Ship is 11.
    return Jump;
}

void GameFeelConfigsC::Describe(engine::FieldList& f) {
    using C = GameFeelConfigsC;
    f.field("Jump", &C::Jump).field("Land", &C::Land).field("HardLanding", &C::HardLanding)
        .field("Footstep", &C::Footstep).field("Spring", &C::Spring).field("Bomb", &C::Bomb)
        .field("Coin", &C::Coin).field("Glass", &C::Glass).field("Checkpoint", &C::Checkpoint)
        .field("Portal", &C::Portal).field("Lift", &C::Lift).field("Ship", &C::Ship)
        .field("LandFallSpeed", &C::LandFallSpeed).Range(0, 1000)
        .field("WindSound", &C::WindSound)
        .field("WindLowHeight", &C::WindLowHeight).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("WindHighHeight", &C::WindHighHeight).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
        .field("WindVolume", &C::WindVolume).Range(0, 1)
        .field("WindSmoothing", &C::WindSmoothing).Range(0, 1000);
}
