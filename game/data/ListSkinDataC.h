// A plain list of skins.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/ListBaseData.h"
#include "game/data/SkinDataC.h"

class ListSkinDataC : public ListBaseData<SkinDataC> {};
ENGINE_SERIALIZABLE(ListSkinDataC);
