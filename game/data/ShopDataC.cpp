/*
 * Asks the item's list for everything about use: an item counts as in use when its ID equals the
 * list's UsingID, so one without a Manager is never in use.
 */
#include "game/data/ShopDataC.h"

#include "api/logevent/DataAnalytics.h"
#include "game/data/ListShopDataC.h"

bool ShopDataC::IsUsing() const { return Manager && ID == Manager->UsingID(); }

void ShopDataC::Use() {
    if (Manager) Manager->Use(this);
}

void ShopDataC::Own() {
    LockedFeatureData::Own();
    DataAnalytics::LogEvent("own", "id", ID);
    Use();
}

void ShopDataC::Describe(engine::FieldList& f) {
    LockedFeatureData::Describe(f);
    f.field("NameSprite", &ShopDataC::NameSprite)
        .field("BGSprite", &ShopDataC::BGSprite)
        .field("Manager", &ShopDataC::Manager)
        .field("Price", &ShopDataC::Price).Range(0, 1e9);
}
