// A trigger volume that reports when the player's collider (tagged "Player") enters it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

class PlayerEnterTriggerC : public engine::Component {
public:
    engine::Event<> OnPlayerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};
ENGINE_SERIALIZABLE(PlayerEnterTriggerC);
