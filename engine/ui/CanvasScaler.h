// Scales a canvas with the screen. With `ScaleWithScreenSize` the layout is made for
// `referenceResolution`; `matchWidthOrHeight` 0 follows the width, 1 the height, and values in
// between blend the two on a logarithmic scale so that halving and doubling balance out.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <array>
#include <utility>

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

inline auto EnumNames(ScaleMode) {
    using E = ScaleMode;
    return std::array<std::pair<const char*, E>, 2>{{{"ConstantPixelSize", E::ConstantPixelSize}, {"ScaleWithScreenSize", E::ScaleWithScreenSize}}};
}

class CanvasScaler : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("uiScaleMode", &CanvasScaler::uiScaleMode).field("referenceResolution", &CanvasScaler::referenceResolution).Range(1, 100000).field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).Range(0, 1).field("scaleFactor", &CanvasScaler::scaleFactor).Range(0.0001, 1000);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    // Pixels per unit with `ConstantPixelSize`.
    float scaleFactor = 1;

    float ComputeScaleFactor(Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;
};
ENGINE_SERIALIZABLE(CanvasScaler);

} // namespace engine
