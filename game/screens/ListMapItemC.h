// The rows of the world map, one per land, recycled between openings.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/ListItemView.h"
#include "game/screens/MapItemC.h"

class ListMapItemC : public KeloExtension::GUI::ListItemView<MapItemC, LandDataC*> {
public:
    static void Describe(engine::FieldList& f) { ListItemView::Describe(f); }
};
ENGINE_SERIALIZABLE(ListMapItemC);
