// One world: its lands in course order, a later land being a higher one, and the music played
// while the player is in it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/LandDataC.h"
#include "game/data/ListBaseData.h"

#include <string_view>

class WorldDatasC : public ListBaseData<LandDataC> {
public:
    engine::ResourcePath Music; // a looping sound ("Sounds/music_park"); none keeps what plays

    bool Has(std::string_view landID) const;
    bool Has(const LandDataC& landData) const { return Has(landData.ID); }

    static void Describe(engine::FieldList& f) {
        ListBaseData<LandDataC>::Describe(f);
        f.field("Music", &WorldDatasC::Music);
    }
};
ENGINE_SERIALIZABLE(WorldDatasC);
