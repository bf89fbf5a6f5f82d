// A shop list: one pooled cell per catalogue record, laid out in a grid under `itemParent`.
// Selecting a cell only previews its record; buying or equipping it makes it the item in use.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ShopItemC.h"

#include <memory>
#include <string>
#include <vector>

class ShopDataC;

class ListShopItemC : public engine::Component {
public:
    engine::Ref<ShopItemC> itemPrefab;
    engine::Ref<engine::GameObject> itemParent;
    std::vector<engine::Ref<ShopItemC>> spawnedItems;
    engine::Ref<ShopItemC> selectingItem;
    engine::Ref<ShopItemC> usingItem;
    std::string selectingID;
    // The picture of a record that has none of its own yet.
    std::shared_ptr<engine::Sprite> placeholderAvatar;
    ScreenLayout::Grid grid{3, {196, 250}, {16, 16}, 12};

    // The catalogue record of a cell.
    virtual ShopDataC* GetData(ShopItemC* item) = 0;
    // Spawns one cell per record.
    virtual void SetUp() = 0;
    virtual void SelectItem(ShopItemC* item);

    void SpawnItem(ShopDataC* shopData, int index);
    void OnUnlockSucess(ShopItemC* item);
    void OwnItem(ShopItemC* item);
    void UseItem(ShopItemC* item);
    // Gives every cell back to the pool.
    void Clear();

    static void Describe(engine::FieldList& f) {
        f.field("itemPrefab", &ListShopItemC::itemPrefab)
            .field("itemParent", &ListShopItemC::itemParent)
            .field("columns", &ListShopItemC::columns).Range(1, 20)
            .field("cellSize", &ListShopItemC::cellSize).Range(1, 10000)
            .field("spacing", &ListShopItemC::spacing).Range(0, 10000)
            .field("placeholderAvatar", &ListShopItemC::placeholderAvatar);
    }

protected:
    // Spawns a cell per record of `records`, in order, then fits the content to them.
    void SpawnAll(const std::vector<ShopDataC*>& records);

private:
    int columns = 3;
    engine::Vector2 cellSize{196, 250};
    engine::Vector2 spacing{16, 16};
};
