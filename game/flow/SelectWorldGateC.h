// A world-selection gate: walking through it selects its world, loads it and puts the player at
// the start of its first land. Used once per creation of its land.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/physics/Collider.h"
#include "game/data/WorldDatasC.h"

#include <memory>

class SelectWorldGateC : public engine::Component {
public:
    WorldDatasC* destinationWorld = nullptr;
    std::shared_ptr<engine::AudioClip> teleportSound;

    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        f.field("destinationWorld", &SelectWorldGateC::destinationWorld)
            .field("teleportSound", &SelectWorldGateC::teleportSound);
    }
};
ENGINE_SERIALIZABLE(SelectWorldGateC);
