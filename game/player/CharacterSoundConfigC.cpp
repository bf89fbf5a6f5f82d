/*
 * Binds the sound asset's fields to their serialized names and turns a stored path into a clip
 * when one is asked for.
 */
#include "game/player/CharacterSoundConfigC.h"

#include "engine/audio/AudioResources.h"

void CharacterSoundConfigC::Describe(engine::FieldList& f) {
    using C = CharacterSoundConfigC;
    f.field("footStepDelayWalk", &C::footStepDelayWalk).Range(0, engine::MaxContentSeconds)
        .field("footStepDelayRun", &C::footStepDelayRun).Range(0, engine::MaxContentSeconds)
        .field("footStepWalkSounds", &C::footStepWalkSounds)
        .field("footStepRunSounds", &C::footStepRunSounds)
        .field("landingSounds", &C::landingSounds)
        .field("hardLandingSounds", &C::hardLandingSounds)
        .field("climbSounds", &C::climbSounds)
        .field("deadSound", &C::deadSound)
        .field("SupperJump", &C::SupperJump);
}

// An empty path returns null without reaching the loader, so callers must test the result before
// playing it.
CharacterSoundConfigC::Clip CharacterSoundConfigC::ClipOf(const engine::ResourcePath& path) const {
    return path.IsEmpty() ? nullptr : engine::AudioResources::LoadClip(path.path);
}
