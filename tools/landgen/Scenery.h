// A world's distant scenery, placed once with its first land: the far shapes round the climb
// (islands, a skyline, ice peaks) as one model, and a ring of clouds below that drifts round.
#pragma once

#include "tools/landgen/JsonWriter.h"

#include <string>

namespace landgen {

// `world` names the world's node of Models/Scenery ("Park", "City", "Ice", "Hub").
Json Scenery(const std::string& world);

} // namespace landgen
