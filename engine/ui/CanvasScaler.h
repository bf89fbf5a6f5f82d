// Scales a canvas with the screen. With `ScaleWithScreenSize` the layout is made for
// `referenceResolution`; `matchWidthOrHeight` 0 follows the width, 1 the height, and values in
// between blend the two on a logarithmic scale so that halving and doubling balance out.
// `screenMatchMode` Expand instead fits the whole reference inside the screen (the smaller of the
// two scales: a tall phone follows the width, a tablet the height), Shrink covers the screen with
// it (the larger).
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

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

inline auto EnumNames(ScreenMatchMode) {
    using E = ScreenMatchMode;
    return std::array<std::pair<const char*, E>, 3>{
        {{"MatchWidthOrHeight", E::MatchWidthOrHeight}, {"Expand", E::Expand}, {"Shrink", E::Shrink}}};
}

class CanvasScaler : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("uiScaleMode", &CanvasScaler::uiScaleMode).field("referenceResolution", &CanvasScaler::referenceResolution).Range(1, 100000).field("screenMatchMode", &CanvasScaler::screenMatchMode).field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).Range(0, 1).field("scaleFactor", &CanvasScaler::scaleFactor).Range(0.0001, 1000);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    // Pixels per unit with `ConstantPixelSize`.
    float scaleFactor = 1;

    float ComputeScaleFactor(Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;
};
ENGINE_SERIALIZABLE(CanvasScaler);

} // namespace engine
