// The world map: every land of the course from the bottom up, scrolled to the land the player
// stands on, with a teleport offer on each open land. Pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/BasePauseGUI.h"
#include "game/screens/ListMapItemC.h"

class MapGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<ListMapItemC> mapItems;
    // The scroll content; its bottom edge holds the first row.
    engine::Ref<engine::RectTransform> content;
    // Canvas units from one row to the next.
    float itemDistance = 220;
    // Canvas units below the first row and above the last.
    float edgePadding = 360;
    // The climb's line behind the rows, if the template has one; it runs from the first row to the last.
    engine::Ref<engine::RectTransform> pathLine;

    void Open() override;

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("mapItems", &MapGUIC::mapItems).field("content", &MapGUIC::content)
            .field("itemDistance", &MapGUIC::itemDistance).Range(1, 4000)
            .field("edgePadding", &MapGUIC::edgePadding).Range(0, 4000).field("pathLine", &MapGUIC::pathLine);
    }
};
ENGINE_SERIALIZABLE(MapGUIC);
