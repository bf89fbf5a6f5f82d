// A hole: falling into it sends the player back to the start of the current world, with the
// offer to go back up.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"

class HoleCheckC : public engine::Component {
public:
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;
};
ENGINE_SERIALIZABLE(HoleCheckC);
