#include "game/flow/GameplayManagerC.h"

#include "engine/core/Time.h"
#include "game/player/PlayerC.h"

namespace {
const GameConfigsC kDefaultConfigs{};
}

PlayerC* GameplayManagerC::Player() const { return player.Get(); }

const GameConfigsC& GameplayManagerC::Configs() const { return configs ? *configs : kDefaultConfigs; }

void GameplayManagerC::SetPlayTime(float value) {
    playTime = value;
    OnUpdatePlayTime.Invoke(value);
}

void GameplayManagerC::SetIsSlowmotion(bool value) {
    isSlomotion = value;
    engine::Time::SetTimeScale(value ? Configs().SlomoSpeed : 1.0f);
    UpdateSlomotion.Invoke(value);
}

void GameplayManagerC::SetCanUseHourglass(bool value) {
    canUseHourglass = value;
    UpdateHourglassUsability.Invoke(value);
}

void GameplayManagerC::Update() { SetPlayTime(playTime + engine::Time::DeltaTime()); }
