// A cubic Bézier route through four control objects, sampled into points for level pieces to
// follow. The route is read from the control objects' world positions at each call.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

class BizierRouteC : public engine::Component {
public:
    // P0..P3: start, two handles, end.
    std::vector<engine::Ref<engine::GameObject>> controlPoints;
    engine::Ref<engine::GameObject> pointParents;
    std::string pointTag;
    bool reversePath = false;
    int32_t numOfPoint = 5;
    bool drawGizmos = false;
    float gizmosSize = 0.1f;
    engine::Vector3 gizmosPosition{0, 0, 0};

    // `numOfPoint` points evenly spaced in the curve parameter, from P0 to P3 exactly; one point
    // (P0) for a count of 1, none for a count below 1 or fewer than four live control points.
    std::vector<engine::Vector3> GetPath() const;

    static void Describe(engine::FieldList& f) {
        f.field("controlPoints", &BizierRouteC::controlPoints)
            .field("pointParents", &BizierRouteC::pointParents)
            .field("pointTag", &BizierRouteC::pointTag)
            .field("reversePath", &BizierRouteC::reversePath)
            .field("numOfPoint", &BizierRouteC::numOfPoint).Range(1, 10000)
            .field("drawGizmos", &BizierRouteC::drawGizmos)
            .field("gizmosSize", &BizierRouteC::gizmosSize).Range(0, engine::math::WorldExtent);
    }
};
ENGINE_SERIALIZABLE(BizierRouteC);
