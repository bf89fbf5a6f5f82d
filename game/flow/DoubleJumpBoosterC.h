// The double-jump booster: while it lasts, the player can jump once more before landing.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/BoosterC.h"

class DoubleJumpBoosterC : public BoosterC {
public:
    void Boost(PlayerC& player) override;
    void RemoveBoost(PlayerC& player) override;
};
ENGINE_SERIALIZABLE(DoubleJumpBoosterC);
