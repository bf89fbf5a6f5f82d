// A bomb: a launch pad that explodes under the player, throwing the player up like a spring,
// then hides for `timeRegen` seconds of real time before it is armed again.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/RecylableObject.h"
#include "game/level/SpringC.h"

class BombC : public SpringC {
public:
    engine::Ref<KeloExtension::RecylableObject> explosionPrefab; // taken from the pool at each blast
    float timeRegen = 3.0f;                                      // seconds, real time

    void PlayerEnter(PlayerC& player) override;
    FeelCue LaunchCue() const override { return FeelCue::Bomb; }
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        SpringC::Describe(f);
        f.field("explosionPrefab", &BombC::explosionPrefab).field("timeRegen", &BombC::timeRegen);
    }

private:
    engine::tween::Tween regenTween;
};
ENGINE_SERIALIZABLE(BombC);
