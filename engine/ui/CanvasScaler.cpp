/*
 * Turns a screen size into a scale factor, either fixed or measured against a reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/UIRaycastList.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // The divisions and logarithms below need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    const float byWidth = screenSize.x / referenceResolution.x, byHeight = screenSize.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    float match = math::Clamp01(matchWidthOrHeight);
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: 2 by width and 0.5 by height at match 0.5
    // give 2^0 = 1, where a plain average gives 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::OnEnable() { UIRaycastList::MarkChanged(); }

void CanvasScaler::OnDisable() { UIRaycastList::MarkChanged(); }

} // namespace engine
