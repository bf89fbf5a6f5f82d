// A climbing land built from its recipe: a start deck, the recipe's pieces one after another,
// each turned from the last, a top deck with the checkpoint, then coins, extras on balconies and
// the portals or summit gate its place in the course asks for.
#pragma once

#include "tools/landgen/LandBuilder.h"

#include <string>

namespace landgen {

// What a land needs to know of the course around it.
struct Neighbours {
    std::string previousWorld, nextWorld; // for the portals: world asset paths, empty when none
    bool firstOfWorld = false, lastOfWorld = false, summit = false;
    std::string againGate, againTitle; // on the summit: the gate that starts the climb again
};

// Land-local: the start deck is centred on the origin with its top at 0, the climb heads +z.
// `checkpointRecord` is the land its top's checkpoint opens: the land reached there.
// Throws std::runtime_error naming the land for a piece or extra it does not know.
Built BuildClimb(const std::string& asset, const std::string& checkpointRecord, const std::string& styleName, const Json& recipe,
                 const Neighbours& around);

} // namespace landgen
