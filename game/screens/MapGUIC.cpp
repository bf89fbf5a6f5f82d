/*
 * Rebuilds the map on every opening: it displays all lands as rows, spaces them upward, sizes the
 * content and path line to match, then shifts the content to the standing land. Row positions,
 * content height and scroll offset share the same edge and itemDistance, so they must change
 * together.
 */
#include "game/screens/MapGUIC.h"

#include "api/logevent/DataAnalytics.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/LandManagerC.h"

#include <algorithm>

void MapGUIC::Open() {
    BasePauseGUI::Open();
    DataAnalytics::LogEvent("show_map");
    DataManagerC* data = DataManagerC::Ins();
    ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    if (!worlds || !mapItems) return;
    const std::vector<LandDataC*> lands = worlds->GetAllLands();
    mapItems->Display(lands);
    // The rows climb from the bottom of the content, one `itemDistance` apart, with room for any
    // row to come to the middle of the view.
    const engine::RectTransform* view = content ? content->ParentRect() : nullptr;
    // With a view 1000 high and a padding of 360, edge is 500; row 3 at a distance of 220 then
    // sits at 1160.
    const float edge = std::max(edgePadding, view ? view->Size().y * 0.5f : 0.0f);
    for (const auto& item : mapItems->UsingItems())
        if (item) engine::RectOf(item->gameObject()).anchoredPosition.y = edge + itemDistance * static_cast<float>(item->Index());
    if (!content) return;
    // The empty case is split off because size() - 1 would wrap around on an unsigned zero.
    const float rows = static_cast<float>(lands.empty() ? 0 : lands.size() - 1);
    content->sizeDelta.y = 2 * edge + itemDistance * rows;
    if (pathLine) {
        pathLine->anchorMin = pathLine->anchorMax = pathLine->pivot = {0.5f, 0};
        pathLine->anchoredPosition = {0, edge};
        pathLine->sizeDelta.y = itemDistance * rows;
    }
    const LandManagerC* manager = LandManagerC::Ins();
    const LandDataC* standing = manager ? manager->StandingLand() : nullptr;
    const int index = standing ? worlds->GetLandIndex(*standing) : 0;
    // Row 3 shifts the content by -660, bringing its 1160 back to 500, the middle of that view.
    content->anchoredPosition.y = -itemDistance * static_cast<float>(index);
}
