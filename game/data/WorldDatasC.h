// One world: its lands in course order, a later land being a higher one.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/LandDataC.h"
#include "game/data/ListBaseData.h"

#include <string_view>

class WorldDatasC : public ListBaseData<LandDataC> {
public:
    bool Has(std::string_view landID) const;
    bool Has(const LandDataC& landData) const { return Has(landData.ID); }
};
ENGINE_SERIALIZABLE(WorldDatasC);
