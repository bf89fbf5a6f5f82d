/*
 * Switches the player's double jump on for the booster's start and off for its end.
 */
#include "game/flow/DoubleJumpBoosterC.h"

#include "game/player/PlayerC.h"

void DoubleJumpBoosterC::Boost(PlayerC& player) { player.SetDoubleJumpOn(true); }

void DoubleJumpBoosterC::RemoveBoost(PlayerC& player) { player.SetDoubleJumpOn(false); }
