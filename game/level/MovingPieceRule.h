// A piece that moves (a shuttle, a lift, a ship) carries the player only through a `MovingZoneC`
// trigger volume that moves with it; a bare moving deck slides away from under the player. The
// content check holds every template to this.
#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

// The moving pieces in `root`'s tree that have no `MovingZoneC` on a trigger collider on
// themselves or below them, each as its path from `root` ("children[2].children[0]", "" for
// `root` itself).
std::vector<std::string> PiecesWithoutMovingZone(const engine::GameObject& root);
