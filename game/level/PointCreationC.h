// Authoring data for placing reward points along a land: how many, where, under what parent and
// with what tag. It does nothing while the game runs.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

class PointCreationC : public engine::Component {
public:
    int numPoint = 0;
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::GameObject> createPointParent;
    std::string pointTag;
    float gizmosSize = 0.1f;

    static void Describe(engine::FieldList& f) {
        f.field("numPoint", &PointCreationC::numPoint)
            .field("points", &PointCreationC::points)
            .field("createPointParent", &PointCreationC::createPointParent)
            .field("pointTag", &PointCreationC::pointTag)
            .field("gizmosSize", &PointCreationC::gizmosSize);
    }
};
ENGINE_SERIALIZABLE(PointCreationC);
