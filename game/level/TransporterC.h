// The base of the pieces that carry the player away once it steps into their trigger (lifts,
// ships): a guide shown while the piece waits for the player, and the reset that brings it back.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

class TransporterC : public engine::Component {
public:
    engine::Ref<engine::GameObject> guide; // shown while waiting for the player
    bool isMoved = false;

    void Start() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    // Back to waiting at the start, guide shown.
    virtual void ResetPosition();
    // Sets off; the guide goes away.
    virtual void Go();
    virtual void Back();

    static void Describe(engine::FieldList& f) {
        f.field("guide", &TransporterC::guide).field("isMoved", &TransporterC::isMoved);
    }
};
ENGINE_SERIALIZABLE(TransporterC);
