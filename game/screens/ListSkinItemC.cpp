/*
 * Ties the shared shop list to the skin catalogue: a cell's index is its record's position in
 * Datas, so cells must be spawned in catalogue order.
 */
#include "game/screens/ListSkinItemC.h"

#include "game/data/SkinDataC.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"

namespace {
ListShopDataC* Catalogue() {
    const DataManagerC* data = DataManagerC::Ins();
    return data ? data->ShopSkins() : nullptr;
}
} // namespace

ShopDataC* ListSkinItemC::GetData(ShopItemC* item) {
    ListShopDataC* catalogue = Catalogue();
    if (!item || !catalogue || item->index() < 0 || item->index() >= static_cast<int>(catalogue->Datas.size())) return nullptr;
    return catalogue->Datas[static_cast<size_t>(item->index())];
}

void ListSkinItemC::SetUp() {
    if (ListShopDataC* catalogue = Catalogue()) SpawnAll(catalogue->Datas);
}

void ListSkinItemC::SelectItem(ShopItemC* item) {
    ListShopItemC::SelectItem(item);
    // Equipping also lands here through the base UseItem. The listener gets null when the cell has
    // no skin record.
    if (OnChangeSkin) OnChangeSkin(dynamic_cast<SkinDataC*>(GetData(item)));
}
