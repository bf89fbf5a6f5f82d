// Marks a place for a booster in a land; it has no behaviour of its own.
#pragma once

#include "engine/assets/TypeRegistry.h"

class GetBoosterPointC : public engine::Component {};
ENGINE_SERIALIZABLE(GetBoosterPointC);
