// The high-jump booster: while it lasts, jumps take off with the high-jump force.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/BoosterC.h"

class HighJumpBoosterC : public BoosterC {
public:
    void Boost(PlayerC& player) override;
    void RemoveBoost(PlayerC& player) override;
};
ENGINE_SERIALIZABLE(HighJumpBoosterC);
