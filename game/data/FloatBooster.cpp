/*
 * Computes a strength linear in level: base 2 and step 0.5 give 3 at level 2.
 */
#include "game/data/FloatBooster.h"

float FloatBooster::GetBoostValue(int level) const { return boostValue + levelIncreaseValue * static_cast<float>(level); }

std::string FloatBooster::GetDescriptionPrefix(int level) const { return GetBoostValue(level) > 0 ? "+" : ""; }
