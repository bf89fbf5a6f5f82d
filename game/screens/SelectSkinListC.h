// The skin screen's list: one row per skin, stacked down a scrolling content.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/ListItemView.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/SkinItemC.h"

// Adds the layout to the base list. Both hooks take their grid from `Rows`, so the placing of the
// rows and the height of the content cannot drift apart.
class SelectSkinListC : public KeloExtension::GUI::ListItemView<SkinItemC, ShopDataC*> {
public:
    // These four are in canvas units. With the defaults, three rows need a content 2 * 12 + 3 *
    // 150 + 2 * 14 = 502 high.
    float rowWidth = 640;
    float rowHeight = 150;
    float spacing = 14;
    float padding = 12;

    void OnItemDisplayed(SkinItemC* item, int index) override;
    void OnDisplay() override;

    static void Describe(engine::FieldList& f) {
        ListItemView::Describe(f);
        f.field("rowWidth", &SelectSkinListC::rowWidth).Range(1, 10000)
            .field("rowHeight", &SelectSkinListC::rowHeight).Range(1, 10000)
            .field("spacing", &SelectSkinListC::spacing).Range(0, 10000)
            .field("padding", &SelectSkinListC::padding).Range(0, 10000);
    }

private:
    ScreenLayout::Grid Rows() const;
};
ENGINE_SERIALIZABLE(SelectSkinListC);
