// A marker of the world-selection area: when its land is created it places the player at its
// start point and lets the player move.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

class SelectWorldMapC : public engine::Component {
public:
    engine::Ref<engine::GameObject> startPoint; // its own object when none is given

    void Start() override;

    static void Describe(engine::FieldList& f) { f.field("startPoint", &SelectWorldMapC::startPoint); }
};
ENGINE_SERIALIZABLE(SelectWorldMapC);
