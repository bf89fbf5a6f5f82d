// The game configuration record, a data asset.
#pragma once

struct GameConfigsC {
    float TimeView = 0;
    float TimeWaitWin = 0;
    float TimeWaitLose = 0;
    int MaxReviveTime = 0;
    float SlomoSpeed = 0.3f; // the time scale while slow motion is on
    int BonusMoneyMult = 0;
    int MoneyWinReward = 0;
};
