// The game configuration record, a data asset ("Datas/Configs/GameConfigs").
#pragma once

#include "engine/assets/TypeRegistry.h"

// Tuning values that Describe exposes to the asset. GameplayManagerC hands out a
// default-constructed record when no asset is assigned, so the initial values here are also the
// fallback: a SlomoSpeed of 0.3 and 0 for the rest.
class GameConfigsC : public engine::DataAsset {
public:
    float TimeView = 0;
    float TimeWaitWin = 0;
    float TimeWaitLose = 0;
    int MaxReviveTime = 0;
    float SlomoSpeed = 0.3f; // the time scale while slow motion is on, between 0 and 1
    int BonusMoneyMult = 0;
    int MoneyWinReward = 0;

    // The upper limit of SlomoSpeed, 1, is normal speed; the lower limit, 0, would stop scaled
    // time altogether.
    static void Describe(engine::FieldList& f) {
        f.field("TimeView", &GameConfigsC::TimeView).Range(0, engine::MaxContentSeconds)
            .field("TimeWaitWin", &GameConfigsC::TimeWaitWin).Range(0, engine::MaxContentSeconds)
            .field("TimeWaitLose", &GameConfigsC::TimeWaitLose).Range(0, engine::MaxContentSeconds)
            .field("MaxReviveTime", &GameConfigsC::MaxReviveTime).Range(0, 1000000)
            .field("SlomoSpeed", &GameConfigsC::SlomoSpeed).Range(0, 1)
            .field("BonusMoneyMult", &GameConfigsC::BonusMoneyMult).Range(0, 1000000)
            .field("MoneyWinReward", &GameConfigsC::MoneyWinReward).Range(0, 1e9);
    }
};
ENGINE_SERIALIZABLE(GameConfigsC);
