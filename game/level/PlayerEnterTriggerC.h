// A trigger volume that reports when the player's collider (tagged "Player") enters it. The
// volume may be made of several trigger colliders on the object (a land's area is a union of
// boxes): crossing from one of them into another, which overlap or touch, is no new entry.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

class PlayerEnterTriggerC : public engine::Component {
public:
    engine::Event<> OnPlayerEnter;

    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { inside = 0; }

private:
    int inside = 0; // the volume's colliders the player is in
};
ENGINE_SERIALIZABLE(PlayerEnterTriggerC);
