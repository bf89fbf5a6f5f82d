// One land: a course section placed in the scene from the template "Lands/<asset name>". Its
// unlocked flag means that its checkpoint has been reached and confirmed.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/data/LockedFeatureData.h"

#include <string>

class LandDataC : public LockedFeatureData {
public:
    bool IsBigLand = false;               // drawn with the larger map entry
    bool FreeTeleport = false;            // teleporting here from the map is free
    std::string SceneName;                // carried, not read
    engine::ResourcePath SkyboxTexture;   // the sky while the player stands here
    engine::Vector3 ScenePosition{0, 0, 0};
    engine::Vector3 SceneEulerAngles{0, 0, 0};  // degrees
    int CoinReward = 1;                   // coins the land's new-land screen gives

    static void Describe(engine::FieldList& f) {
        LockedFeatureData::Describe(f);
        f.field("IsBigLand", &LandDataC::IsBigLand)
            .field("FreeTeleport", &LandDataC::FreeTeleport)
            .field("SceneName", &LandDataC::SceneName)
            .field("SkyboxTexture", &LandDataC::SkyboxTexture)
            .field("ScenePosition", &LandDataC::ScenePosition).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("SceneEulerAngles", &LandDataC::SceneEulerAngles).Range(-3600, 3600)
            .field("CoinReward", &LandDataC::CoinReward).Range(0, 1000000);
    }
};
ENGINE_SERIALIZABLE(LandDataC);
