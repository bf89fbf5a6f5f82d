// An axis-aligned rectangle in screen pixels (origin bottom-left, y up) or in a rect's own units.
#pragma once

#include "engine/math/Math.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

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

// The whole screen in pixels.
inline Vector2 ScreenSizeVector() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// The screen's safe area in pixels: the rect every root canvas lays out in, so that every control
// and text stays clear of a notch, the rounded corners and a home indicator.
inline UIRect SafeAreaRect() {
    const ScreenInsets i = Screen::SafeAreaInsets();
    const Vector2 screen = ScreenSizeVector();
    return {{static_cast<float>(i.left), static_cast<float>(i.bottom)},
            {screen.x - static_cast<float>(i.left + i.right), screen.y - static_cast<float>(i.top + i.bottom)}};
}

// Where an image placed over `placed` draws and takes touches: one that fills its canvas's safe
// area (a pop-up's dim backdrop, a curtain) reaches the screen's edges, so that nothing shows
// undimmed around it; any other stays where it is placed.
inline UIRect ImageBleed(const UIRect& placed) {
    const UIRect safe = SafeAreaRect();
    const Vector2 screen = ScreenSizeVector();
    if (safe.size == screen) return placed;
    const auto near = [](Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; };
    return near(placed.min, safe.min) && near(placed.size, safe.size) ? UIRect{{0, 0}, screen} : placed;
}

} // namespace engine
