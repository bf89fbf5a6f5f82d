// Places the rows and cells that lists spawn: item `index` of a grid of `columns` under a
// content rect anchored at its top, and the content made tall enough to scroll through them all.
#pragma once

#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}

namespace ScreenLayout {

struct Grid {
    int columns = 1;
    engine::Vector2 cell{100, 100}; // units of the canvas
    engine::Vector2 spacing{0, 0};
    float padding = 0; // above the first row and below the last
};

// The item's anchors and pivot become top-centre of the content.
void PlaceCell(engine::RectTransform& item, int index, const Grid& grid);
// The content's height for `count` items, never less than `minimum`.
void FitContent(engine::RectTransform& content, int count, const Grid& grid, float minimum);

} // namespace ScreenLayout
