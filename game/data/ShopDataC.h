// A shop item (a skin or a hat): a locked record that belongs to one shop list and can be the
// item in use of that list. Owning it also logs "own" and puts it in use.
#pragma once

#include "game/data/LockedFeatureData.h"

class ListShopDataC;

class ShopDataC : public LockedFeatureData {
public:
    engine::ResourcePath NameSprite;  // the item's name as a picture
    engine::ResourcePath BGSprite;    // the item's background in lists
    ListShopDataC* Manager = nullptr; // the list this item belongs to
    int Price = 0;                    // in coins

    bool IsUsing() const;
    void Use();
    // The base ownership, then the analytics event "own" with "id", then `Manager->Use(this)`.
    void Own() override;

    static void Describe(engine::FieldList& f);

protected:
    ShopDataC() = default;
};
