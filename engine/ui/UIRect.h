// An axis-aligned rectangle in screen pixels (origin bottom-left, y up) or in a rect's own units.
#pragma once

#include "engine/math/Math.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

struct UIRect {
    Vector2 min{0, 0};
    Vector2 size{0, 0};

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // Edges included, so a touch on the border of two rects hits the top-most one.
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    // The overlap of two rects; empty (zero size) when they do not meet.
    UIRect Intersect(const UIRect& other) const {
        Vector2 lo = glm::max(min, other.min);
        Vector2 hi = glm::min(Max(), other.Max());
        return {lo, glm::max(hi - lo, Vector2(0, 0))};
    }
    bool operator==(const UIRect&) const = default;
};

// The whole screen in pixels, the rect every root canvas covers.
inline Vector2 ScreenSizeVector() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

} // namespace engine
