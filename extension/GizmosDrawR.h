// Marks its object in the debug drawing (F4): a sphere of `size` metres across, in `color`,
// drawn as a wire sphere or, with `isWire` off, as a denser ball of circles.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace KeloExtension {

class GizmosDrawR : public engine::Component {
public:
    engine::Color color = {1, 1, 0, 1};
    float size = 0.5f;
    bool isWire = true;

    void LateUpdate() override;

    static void Describe(engine::FieldList& f) {
        f.field("color", &GizmosDrawR::color).field("size", &GizmosDrawR::size).Range(0, 1000).field("isWire", &GizmosDrawR::isWire);
    }
};
ENGINE_SERIALIZABLE(GizmosDrawR);

} // namespace KeloExtension
