// A launch pad: landing on it throws the player up at `force` m/s (and bounces the pad).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "extension/animation/SpringAnimation.h"
#include "game/flow/GameFeelConfigsC.h"

class PlayerC;

class SpringC : public engine::Component {
public:
    float force = 18.0f;
    engine::Ref<KeloExtension::Animation::SpringAnimation> anim;

    void Start() override;
    virtual void PlayerEnter(PlayerC& player);
    // The moment of feel a launch from this pad plays.
    virtual FeelCue LaunchCue() const { return FeelCue::Spring; }

    static void Describe(engine::FieldList& f) { f.field("force", &SpringC::force).Range(0, engine::math::WorldExtent); }
};
ENGINE_SERIALIZABLE(SpringC);
