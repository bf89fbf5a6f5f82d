// The game configuration record, a data asset ("Datas/Configs/GameConfigs").
#pragma once

#include "engine/assets/TypeRegistry.h"

class GameConfigsC : public engine::DataAsset {
public:
    float TimeView = 0;
    float TimeWaitWin = 0;
    float TimeWaitLose = 0;
    int MaxReviveTime = 0;
    float SlomoSpeed = 0.3f; // the time scale while slow motion is on, between 0 and 1
    int BonusMoneyMult = 0;
    int MoneyWinReward = 0;

    static void Describe(engine::FieldList& f) {
        f.field("TimeView", &GameConfigsC::TimeView)
            .field("TimeWaitWin", &GameConfigsC::TimeWaitWin)
            .field("TimeWaitLose", &GameConfigsC::TimeWaitLose)
            .field("MaxReviveTime", &GameConfigsC::MaxReviveTime)
            .field("SlomoSpeed", &GameConfigsC::SlomoSpeed)
            .field("BonusMoneyMult", &GameConfigsC::BonusMoneyMult)
            .field("MoneyWinReward", &GameConfigsC::MoneyWinReward);
    }
};
ENGINE_SERIALIZABLE(GameConfigsC);
