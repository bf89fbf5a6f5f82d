// A volume that moves with its platform: the player inside becomes its child and rides along.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

class MovingZoneC : public engine::Component {
public:
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::FieldList&) {}
};
ENGINE_SERIALIZABLE(MovingZoneC);
