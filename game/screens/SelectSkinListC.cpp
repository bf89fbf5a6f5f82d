/*
 * Passes the row settings to ScreenLayout: each displayed item is placed by its index, and the
 * content is sized by the number of items in use.
 */
#include "game/screens/SelectSkinListC.h"

#include "engine/ui/RectTransform.h"

ScreenLayout::Grid SelectSkinListC::Rows() const {
    return {1, {rowWidth, rowHeight}, {0, spacing}, padding};
}

void SelectSkinListC::OnItemDisplayed(SkinItemC* item, int index) {
    if (auto* rect = item->GetComponent<engine::RectTransform>()) ScreenLayout::PlaceCell(*rect, index, Rows());
}

void SelectSkinListC::OnDisplay() {
    if (!itemParent) return;
    // With a minimum of 0 the content is just as tall as its rows and padding.
    if (auto* content = itemParent->GetComponent<engine::RectTransform>())
        ScreenLayout::FitContent(*content, static_cast<int>(UsingItems().size()), Rows(), 0);
}
