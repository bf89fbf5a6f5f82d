// What a land offers off its route: stands to try a skin or a vehicle, a pad that plays a rewarded
// advert, a hole back to the world's start and a shuttling platform, beside the rests.
#pragma once

#include "tools/landgen/LandBuilder.h"

#include <string>

namespace landgen {

// `skin` and `vehicle` are catalogue record paths.
void SkinStand(LandBuilder& b, const V3& at, double yaw, const std::string& skin);
void VehicleStand(LandBuilder& b, const V3& at, double yaw, const std::string& vehicle);
// A pad whose full press plays the rewarded advert `id`.
void AdPad(LandBuilder& b, const V3& at, double yaw, const std::string& id, int coins);
// A hole whose fall sends the player back to the start of the world; `at` is on the deck's top.
void Hole(LandBuilder& b, const V3& at);
// A platform that shuttles along a curved route, sampled from its Bézier control points, with a
// coin above the middle of its way.
void Mover(LandBuilder& b, const V3& from, const V3& to, double yaw, double lift);

} // namespace landgen
