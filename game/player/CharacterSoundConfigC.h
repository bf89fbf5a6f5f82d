// The character's sound clips, a data asset; the clips are loaded on first use.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

class CharacterSoundConfigC : public engine::DataAsset {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    float footStepDelayWalk = 0.4f;
    float footStepDelayRun = 0.3f;
    std::vector<engine::ResourcePath> footStepWalkSounds;
    std::vector<engine::ResourcePath> footStepRunSounds;
    std::vector<engine::ResourcePath> landingSounds;
    std::vector<engine::ResourcePath> hardLandingSounds;
    std::vector<engine::ResourcePath> climbSounds;
    engine::ResourcePath deadSound;
    engine::ResourcePath SupperJump;

    static void Describe(engine::FieldList& f);

    // The clip at `path`, loaded once and kept; none for an empty or broken path.
    Clip ClipOf(const engine::ResourcePath& path) const;
};
ENGINE_SERIALIZABLE(CharacterSoundConfigC);
