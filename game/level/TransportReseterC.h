// A volume that sends a lift or ship back to its start when the player walks into it, so it
// can be ridden again.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/level/TransporterC.h"

class TransportReseterC : public engine::Component {
public:
    engine::Ref<TransporterC> transporter;

    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) { f.field("transporter", &TransportReseterC::transporter); }
};
ENGINE_SERIALIZABLE(TransportReseterC);
