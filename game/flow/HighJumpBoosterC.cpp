/*
 * Switches the player's high jump on for the booster's start and off for its end.
 */
#include "game/flow/HighJumpBoosterC.h"

#include "game/player/PlayerC.h"

void HighJumpBoosterC::Boost(PlayerC& player) { player.SetHighJumpOn(true); }

void HighJumpBoosterC::RemoveBoost(PlayerC& player) { player.SetHighJumpOn(false); }
