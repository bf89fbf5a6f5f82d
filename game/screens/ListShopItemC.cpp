/*
 * Fills a grid with pooled cells and keeps two marks on them, the selected cell and the one in
 * use. The derived list supplies the records through SetUp and GetData. Each cell's callbacks lead
 * back here: a purchase runs OwnItem then UseItem, and UseItem also selects. Cells are appended,
 * so Clear has to run before the list is set up again.
 */
#include "game/screens/ListShopItemC.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteResources.h"
#include "extension/PoolObjects.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"

void ListShopItemC::SpawnAll(const std::vector<ShopDataC*>& records) {
    // The grid is rebuilt from the described fields, so edited columns, cell size and spacing take
    // effect at the next spawn.
    grid = {columns, cellSize, spacing, spacing.y};
    for (size_t i = 0; i < records.size(); ++i) SpawnItem(records[i], static_cast<int>(i));
    if (auto* content = itemParent ? itemParent->GetComponent<engine::RectTransform>() : nullptr)
        ScreenLayout::FitContent(*content, static_cast<int>(records.size()), grid, 0);
}

void ListShopItemC::SpawnItem(ShopDataC* shopData, int index) {
    // A null record leaves its grid place empty; later cells keep their own index, which GetData
    // relies on.
    if (!shopData || !itemPrefab) return;
    ShopItemC* item = KeloExtension::PoolObjects::Ins()->Spawn(itemPrefab.Get(), itemParent ? &itemParent->transform() : nullptr);
    if (!item) return;
    item->transform().SetLocalScale(engine::math::One);
    if (auto* rect = item->GetComponent<engine::RectTransform>()) ScreenLayout::PlaceCell(*rect, index, grid);
    item->SetIndex(index);
    item->SetId(shopData->ID);
    item->SetAvatar(shopData->Avatar.IsEmpty() ? placeholderAvatar : engine::SpriteResources::LoadSprite(shopData->Avatar.path));
    item->SetPrice(shopData->Price);
    item->Own(shopData->IsOwned());
    item->Use(shopData->IsUsing());
    // selectingID outlives Clear, so a respawned list marks the same record again.
    item->Select(shopData->ID == selectingID);
    if (shopData->IsUsing()) usingItem = item;
    if (shopData->ID == selectingID) selectingItem = item;
    engine::Ref<ListShopItemC> self(this);
    item->OnSelect = [self](ShopItemC* cell) {
        if (self) self->SelectItem(cell);
    };
    item->OnUnlockSucess = [self](ShopItemC* cell) {
        if (self) self->OnUnlockSucess(cell);
    };
    item->OnEquip = [self](ShopItemC* cell) {
        if (self) self->UseItem(cell);
    };
    spawnedItems.emplace_back(item);
}

void ListShopItemC::SelectItem(ShopItemC* item) {
    if (!item) return;
    if (selectingItem && selectingItem.Get() != item) selectingItem->Select(false);
    item->Select(true);
    if (ShopDataC* data = GetData(item)) selectingID = data->ID;
    selectingItem = item;
}

void ListShopItemC::OnUnlockSucess(ShopItemC* item) {
    OwnItem(item);
    UseItem(item);
}

void ListShopItemC::OwnItem(ShopItemC* item) {
    if (!item) return;
    item->Own(true);
    if (ShopDataC* data = GetData(item)) data->Own();
}

void ListShopItemC::UseItem(ShopItemC* item) {
    if (!item) return;
    if (usingItem && usingItem.Get() != item) usingItem->Use(false);
    usingItem = item;
    item->Use(true);
    // This call is virtual, so equipping a cell also notifies the derived list's preview listener.
    SelectItem(item);
    if (ShopDataC* data = GetData(item)) data->Use();
}

void ListShopItemC::Clear() {
    for (auto& item : spawnedItems)
        if (item) item->Recyle();
    spawnedItems.clear();
    selectingItem = nullptr;
    usingItem = nullptr;
}
