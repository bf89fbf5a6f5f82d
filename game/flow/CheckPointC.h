// A land's checkpoint: a coin marker while the land is locked, the checkpoint model once it is
// unlocked. The first reach grows the model in and opens the new-land screen, whose closing
// unlocks the land; until then every reach does it again.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include <memory>

class LandDataC;

class CheckPointC : public engine::Component {
public:
    static constexpr float NewLandDelay = 0.2f; // seconds of real time before the screen opens

    LandDataC* landData = nullptr;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> checkPointModel;
    engine::Ref<engine::ParticleSystem> particle;
    std::shared_ptr<engine::AudioClip> reachAudio;
    engine::Ref<engine::Collider> _collider;

    // Every reach by the player, locked land or not: the race clock's finish line for the land
    // the checkpoint stands on.
    static inline engine::Event<CheckPointC&> OnReach;

    void SetUnlock(bool isUnlocked);

    void Start() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f);

private:
    engine::tween::Tween growTween;
};
ENGINE_SERIALIZABLE(CheckPointC);
