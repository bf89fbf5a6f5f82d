// The booster catalogue.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/BoosterC.h"
#include "game/data/ListBaseData.h"

// Binds the generic list to boosters; lookup by ID comes from the base.
class ListBoosterC : public ListBaseData<BoosterC> {};
ENGINE_SERIALIZABLE(ListBoosterC);
