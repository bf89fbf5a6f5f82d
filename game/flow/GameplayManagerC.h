// Holds the running game: the player, the configuration, the play time and slow motion. Its
// object is the player's home parent whenever the player leaves a moving piece.
#pragma once

#include "engine/core/Event.h"
#include "extension/Singleton.h"
#include "game/flow/GameConfigsC.h"

#include <memory>

class PlayerC;

class GameplayManagerC : public KeloExtension::Singleton<GameplayManagerC> {
public:
    engine::Ref<PlayerC> player;
    std::shared_ptr<const GameConfigsC> configs;

    static inline engine::Event<float> OnUpdatePlayTime;
    static inline engine::Event<bool> UpdateSlomotion;
    static inline engine::Event<bool> UpdateHourglassUsability;

    PlayerC* Player() const;
    const GameConfigsC& Configs() const;
    float PlayTime() const { return playTime; }
    void SetPlayTime(float value);
    bool IsSlowmotion() const { return isSlomotion; }
    void SetIsSlowmotion(bool value);
    bool CanUseHourglass() const { return canUseHourglass; }
    void SetCanUseHourglass(bool value);
    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }

    void Update() override;

private:
    float playTime = 0;
    bool canUseHourglass = false;
    bool isSlomotion = false;
    bool isPlaying = false;
};
