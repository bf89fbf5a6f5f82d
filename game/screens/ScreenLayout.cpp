/*
 * Turns an item's index into a position and an item count into a content height, both from the
 * same Grid. The two must agree on padding and spacing, or the last row would not fit the scrolled
 * content.
 */
#include "game/screens/ScreenLayout.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace ScreenLayout {

void PlaceCell(engine::RectTransform& item, int index, const Grid& grid) {
    const int columns = std::max(1, grid.columns);
    const int row = index / columns, column = index % columns;
    const float rowWidth = static_cast<float>(columns) * grid.cell.x + static_cast<float>(columns - 1) * grid.spacing.x;
    item.anchorMin = item.anchorMax = {0.5f, 1.0f};
    item.pivot = {0.5f, 1.0f};
    item.sizeDelta = grid.cell;
    // Offsets run from the content's top centre to the cell's. Two columns 100 wide with spacing
    // 10 make a row of 210, so the cells sit at x -55 and 55; rows go down as y falls.
    item.anchoredPosition = {-rowWidth / 2 + grid.cell.x / 2 + static_cast<float>(column) * (grid.cell.x + grid.spacing.x),
                             -grid.padding - static_cast<float>(row) * (grid.cell.y + grid.spacing.y)};
}

void FitContent(engine::RectTransform& content, int count, const Grid& grid, float minimum) {
    const int columns = std::max(1, grid.columns);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows. No items give 0 rows, leaving
    // just the padding.
    const int rows = (std::max(0, count) + columns - 1) / columns;
    const float height = 2 * grid.padding + static_cast<float>(rows) * grid.cell.y + static_cast<float>(std::max(0, rows - 1)) * grid.spacing.y;
    content.SetSizeWithCurrentAnchors(1, std::max(minimum, height));
}

} // namespace ScreenLayout
