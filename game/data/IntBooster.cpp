/*
 * Computes a booster's strength for a level; the prefix is chosen from that same result.
 */
#include "game/data/IntBooster.h"

#include "engine/math/Saturating.h"

int IntBooster::GetBoostValue(int level) const {
    using namespace engine::math;
    // Both steps clamp at the int limits instead of overflowing. With boostValue 5,
    // levelIncreaseValue 2 and level 3 the result is 11.
    return AddSaturated(boostValue, MultiplySaturated(levelIncreaseValue, level));
}

std::string IntBooster::GetDescriptionPrefix(int level) const { return GetBoostValue(level) > 0 ? "+" : ""; }
