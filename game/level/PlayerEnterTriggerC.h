// A trigger volume that reports when the player's collider (tagged "Player") enters it. The volume
// may be made of several trigger boxes on its object: walking from one box into another of the
// same volume is no new entry, only coming in from outside all of them is.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

class PlayerEnterTriggerC : public engine::Component {
public:
    engine::Event<> OnPlayerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    int boxesHoldingPlayer = 0;
};
ENGINE_SERIALIZABLE(PlayerEnterTriggerC);
