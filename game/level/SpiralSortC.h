// Lays its children out as a rising spiral (stairs round a pillar): an authoring aid, run on
// demand, with nothing to do while the game runs.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

class SpiralSortC : public engine::Component {
public:
    float stepHeight = 0; // metres between consecutive children
    float stepAngle = 0;  // degrees of yaw between consecutive children

    // Child i, in child order, gets yaw stepAngle × i and height stepHeight × i, locally.
    void Sort();

    static void Describe(engine::FieldList& f) {
        f.field("stepHeight", &SpiralSortC::stepHeight).Range(-engine::math::WorldExtent, engine::math::WorldExtent).field("stepAngle", &SpiralSortC::stepAngle).Range(-3600, 3600);
    }
};
ENGINE_SERIALIZABLE(SpiralSortC);
