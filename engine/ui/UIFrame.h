// How a rect's layout (its screen rect before any rotation) lies on the screen: the rotations
// of the rect and its ancestors about their pivots. A tilt out of the screen's plane shows as the
// rect seen straight on, narrowed. Identity when nothing above is rotated, which costs nothing.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UIRect.h"

#include <cmath>

namespace engine {

struct UIFrame {
    glm::mat2 linear{1.0f};
    Vector2 offset{0, 0};
    bool identity = true;

    // A turn of `rotation` about `pivot`.
    static UIFrame About(Vector2 pivot, const glm::mat2& rotation) { return {rotation, pivot - rotation * pivot, false}; }
    // This frame applied after `inner`.
    UIFrame Then(const UIFrame& inner) const {
        if (identity) return inner;
        if (inner.identity) return *this;
        return {linear * inner.linear, linear * inner.offset + offset, false};
    }
    Vector2 Apply(Vector2 layout) const { return identity ? layout : linear * layout + offset; }
    // The layout point under a screen point; false when the rect is turned edge-on.
    bool Unapply(Vector2 screen, Vector2& layout) const {
        if (identity) {
            layout = screen;
            return true;
        }
        const float det = glm::determinant(linear);
        if (std::abs(det) < 1e-6f) return false;
        layout = glm::inverse(linear) * (screen - offset);
        return true;
    }
    // The axis-aligned box on screen around a layout rect.
    UIRect Bounds(const UIRect& r) const;
};

inline UIRect UIFrame::Bounds(const UIRect& r) const {
    if (identity) return r;
    const Vector2 corners[4] = {Apply(r.min), Apply({r.Max().x, r.min.y}), Apply(r.Max()), Apply({r.min.x, r.Max().y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return {lo, hi - lo};
}

} // namespace engine
