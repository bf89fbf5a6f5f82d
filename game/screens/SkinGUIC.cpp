/*
 * Opens as a pausing screen, then hands the skin catalogue to the list; without a catalogue the
 * list is left untouched.
 */
#include "game/screens/SkinGUIC.h"

#include "api/logevent/DataAnalytics.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"

void SkinGUIC::Open() {
    BasePauseGUI::Open();
    DataAnalytics::LogEvent("show_select_skin");
    const DataManagerC* data = DataManagerC::Ins();
    if (list && data && data->ShopSkins()) list->Display(data->ShopSkins()->Datas);
}
