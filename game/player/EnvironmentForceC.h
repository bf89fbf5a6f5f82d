// A wind or conveyor volume: while the player stays inside, it is pushed along the volume's
// forward axis (and optionally floats).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

class EnvironmentForceC : public engine::Component {
public:
    float constForce = 10.0f; // m/s² along the volume's forward axis
    bool removePlayerGravity = false;

    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerStay(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        f.field("constForce", &EnvironmentForceC::constForce)
            .field("removePlayerGravity", &EnvironmentForceC::removePlayerGravity);
    }
};
ENGINE_SERIALIZABLE(EnvironmentForceC);
