// A plain list of lands.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/LandDataC.h"
#include "game/data/ListBaseData.h"

class ListLandDataC : public ListBaseData<LandDataC> {};
ENGINE_SERIALIZABLE(ListLandDataC);
