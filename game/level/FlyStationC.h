// Marks a flying vehicle's station in a land; it has no behaviour of its own.
#pragma once

#include "engine/assets/TypeRegistry.h"

class FlyStationC : public engine::Component {};
ENGINE_SERIALIZABLE(FlyStationC);
