// A bomb: a launch pad that explodes under the player, throwing the player up like a spring,
// then hides for `timeRegen` seconds of real time before it is armed again. A hazard sign
// floats over it, turned to the camera, so that it reads as a bomb by shape and not by colour
// alone; it hides and comes back with the bomb.
#pragma once

#include "engine/assets/ResourcePath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "extension/RecylableObject.h"
#include "game/level/SpringC.h"

class BombC : public SpringC {
public:
    engine::Ref<KeloExtension::RecylableObject> explosionPrefab; // taken from the pool at each blast
    float timeRegen = 3.0f;                                      // seconds, real time
    engine::ResourcePath sign{"Textures/UI/HazardBomb"};        // the picture over the bomb
    float signHeight = 1.4f;                                     // metres above the bomb's middle
    float signSize = 0.8f;                                       // metres across

    void Start() override;
    void PlayerEnter(PlayerC& player) override;
    FeelCue LaunchCue() const override { return FeelCue::Bomb; }
    void OnDestroy() override;
    // The sign over the bomb; null until the bomb has started, or without a picture.
    engine::SpriteRenderer* Sign() const { return signRenderer.Get(); }

    static void Describe(engine::FieldList& f) {
        SpringC::Describe(f);
        f.field("explosionPrefab", &BombC::explosionPrefab)
            .field("timeRegen", &BombC::timeRegen)
            .field("sign", &BombC::sign)
            .field("signHeight", &BombC::signHeight).Range(0, 10)
            .field("signSize", &BombC::signSize).Range(0, 10);
    }

private:
    engine::tween::Tween regenTween;
    engine::Ref<engine::SpriteRenderer> signRenderer;
};
ENGINE_SERIALIZABLE(BombC);
