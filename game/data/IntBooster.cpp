#include "game/data/IntBooster.h"

int IntBooster::GetBoostValue(int level) const { return boostValue + levelIncreaseValue * level; }

std::string IntBooster::GetDescriptionPrefix(int level) const { return GetBoostValue(level) > 0 ? "+" : ""; }
