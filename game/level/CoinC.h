// A coin in a land: touching it collects it (it hides, with a sound). It stays collected until
// its land is loaded again; the saved coin count is not touched.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/physics/Collider.h"
#include "extension/RecylableObject.h"

#include <memory>

class CoinC : public KeloExtension::RecylableObject {
public:
    int rewardValue = 1; // not read by the game
    std::shared_ptr<engine::AudioClip> collectSound;

    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("rewardValue", &CoinC::rewardValue).field("collectSound", &CoinC::collectSound);
    }
};
ENGINE_SERIALIZABLE(CoinC);
