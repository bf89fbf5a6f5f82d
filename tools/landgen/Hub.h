// The world-selection area: a round plaza on a walled cloud deck, with a gate per world and low
// walls that lead a new player into the first, stands to try a skin and a vehicle, and a short
// practice tower with the checkpoint.
#pragma once

#include "tools/landgen/LandBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace landgen {

// `gates` holds each climbing world's asset and shown name, in the course's order; `ground`, when
// given, is the ground round the plaza.
Built BuildHub(const std::string& landRecord, const Json& recipe, const std::vector<std::pair<std::string, std::string>>& gates,
               const GroundPlan* ground = nullptr);

} // namespace landgen
