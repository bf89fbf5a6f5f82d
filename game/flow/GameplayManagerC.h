// Holds the running game: the player, the configuration, the play time, slow motion, the view
// switch, the restart from the first land and the development chords. Its object is the player's
// home parent whenever the player leaves a moving piece or a land.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "extension/Singleton.h"
#include "game/flow/GameConfigsC.h"

#include <memory>
#include <vector>

class PlayerC;
class VehicleDataC;

class GameplayManagerC : public KeloExtension::Singleton<GameplayManagerC> {
public:
    engine::Ref<PlayerC> player;
    GameConfigsC* configs = nullptr;
    // Used only by the development chords: V+1..4 mount them, B+2 and B+3 show the skies.
    std::vector<VehicleDataC*> vehicles;
    std::vector<std::shared_ptr<engine::Material>> skyboxes;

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

    // Third- or first-person view: the virtual cameras, the character model, the camera pivot.
    void ToggleView(bool isThirdPerson);
    // Locks every land again, clears the selected world and takes the player to the first land
    // of the first world through the world-loading screen; coins and owned items stay.
    void RestartGame();

    void Update() override;

    static void Describe(engine::FieldList& f);

private:
    // The chords are tested in a fixed order and independently: several may fire in one frame.
    void CheckDevelopmentKeys();

    float playTime = 0;
    bool canUseHourglass = false;
    bool isSlomotion = false;
    bool isPlaying = false;
};
ENGINE_SERIALIZABLE(GameplayManagerC);
