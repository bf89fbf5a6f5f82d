// A lift: once the player steps on, it travels in a straight line from its start to its
// destination in `timeMove` seconds, moved in the physics step so riders and colliders keep up,
// and waits there until it is reset. It is drawn between physics steps (see
// engine::InterpolatedTransform), so it glides at any refresh rate.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/level/TransporterC.h"

class LiftC : public TransporterC {
public:
    float timeMove = 3; // seconds from start to destination
    // Read each time the lift resets or leaves: keep them off the lift itself, or they ride along.
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> destination;
    engine::tween::Tween moveTween;

    void Awake() override;
    void ResetPosition() override;
    void Go() override;

    static void Describe(engine::FieldList& f) {
        TransporterC::Describe(f);
        f.field("timeMove", &LiftC::timeMove).Range(0, engine::MaxContentSeconds).field("startPos", &LiftC::startPos).field("destination", &LiftC::destination);
    }
};
ENGINE_SERIALIZABLE(LiftC);
