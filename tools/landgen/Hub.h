// The world-selection area: a round plaza with a gate per world, stands to try a skin and a
// vehicle, and a short practice tower with the checkpoint.
#pragma once

#include "tools/landgen/LandBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace landgen {

// `gates` holds each climbing world's asset and shown name, in the order the arc shows them.
Built BuildHub(const std::string& landRecord, const Json& recipe, const std::vector<std::pair<std::string, std::string>>& gates);

} // namespace landgen
