// The pieces of a climb. Each starts at the front edge of the rest it stands on, adds its objects
// and route to the land, and ends on a new rest, which it returns. The land's difficulty (0 to 1)
// makes gaps wider, pads smaller and rises higher; `spacing` stretches the gaps further.
#pragma once

#include "tools/landgen/LandBuilder.h"

namespace landgen {

// Blocks to climb: each top is a grab's height above the last.
Rest Stairs(LandBuilder& b, const Rest& from, int count, double spacing);
// Pads across gaps, each a little higher: jumps from the edge.
Rest Jumps(LandBuilder& b, const Rest& from, int count, double spacing);
// A pad that throws the player up onto a higher deck; a bomb does it once, then regrows.
Rest Launcher(LandBuilder& b, const Rest& from, bool bomb);
// A lift that waits at the edge and climbs to a deck beside its top. Its rail stands on
// `railSide` (+1 right, -1 left): away from the side the last piece came in from, where the
// follow camera still is as the player steps on, or the rail hides the player for the ride.
Rest Lift(LandBuilder& b, const Rest& from, double railSide);
// A ship that sails across a gap, rising, with a swing to one side on the way.
Rest Ship(LandBuilder& b, const Rest& from);
// Steps around a post, half a turn, each a grab's height above the last; laid out exactly as
// the spiral arrangement sorts its children. The new rest faces back the way the piece came.
Rest Spiral(LandBuilder& b, const Rest& from, int count);
// A bridge of glass panes that break a moment after they are touched: cross without stopping.
Rest Glass(LandBuilder& b, const Rest& from, int count);
// A column of rising air that floats the player up to a deck beside its top.
Rest Updraft(LandBuilder& b, const Rest& from);
// A narrow bridge across a steady side wind.
Rest WindBridge(LandBuilder& b, const Rest& from, double spacing);

} // namespace landgen
