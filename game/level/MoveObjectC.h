// Shuttles its object back and forth along a path of points for as long as it lives, one pass
// taking `timeMove` seconds.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include <vector>

class MoveObjectC : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    float timeMove = 3; // seconds for one pass from the first point to the last

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("points", &MoveObjectC::points).field("timeMove", &MoveObjectC::timeMove).Range(0, engine::MaxContentSeconds);
    }

private:
    engine::tween::Tween moveTween;
};
ENGINE_SERIALIZABLE(MoveObjectC);
