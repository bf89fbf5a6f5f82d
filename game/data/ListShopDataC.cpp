/*
 * Tracks which item of a shop list is in use by saving its ID and resolving that ID to an entry on
 * each read. Each list has its own key, so skins and hats keep separate choices.
 */
#include "game/data/ListShopDataC.h"

#include "engine/services/PlayerPrefs.h"
#include "game/data/ShopDataExtension.h"

namespace {
std::string UsingKey(const std::string& listId) { return "using_item_" + listId; }
}

std::string ListShopDataC::UsingID() const {
    std::string firstId = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return engine::PlayerPrefs::GetString(UsingKey(ID), firstId);
}

void ListShopDataC::SetUsingID(std::string_view id) { engine::PlayerPrefs::SetString(UsingKey(ID), id); }

ShopDataC* ListShopDataC::Using() const {
    if (ShopDataC* found = GetData(UsingID())) return found;
    // Reached when the saved ID matches no entry, for instance after an item left the catalogue.
    return Datas.empty() ? nullptr : Datas.front();
}

void ListShopDataC::Use(ShopDataC* data) {
    if (!data) return;
    SetUsingID(data->ID);
    // Raised after the store, so a listener that calls Using() already gets the new item.
    OnChangeUsing.Invoke(ID, data);
}

std::vector<ShopDataC*> ListShopDataC::GetCanOwnSkins() const {
    std::vector<ShopDataC*> out;
    for (ShopDataC* data : Datas)
        if (data && !data->IsOwned() && data->IsUnlocked()) out.push_back(data);
    return out;
}
