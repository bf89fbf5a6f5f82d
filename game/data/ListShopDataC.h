// One list of shop items (the skins or the hats) with its saved item in use
// ("using_item_" followed by the list's ID).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "game/data/ListBaseData.h"
#include "game/data/ShopDataC.h"

#include <string>
#include <string_view>
#include <vector>

class ListShopDataC : public ListBaseData<ShopDataC> {
public:
    // The list's ID and the item now in use.
    static inline engine::Event<const std::string&, ShopDataC*> OnChangeUsing;

    // The saved ID, or the first entry's when nothing is saved. Writing raises no event.
    std::string UsingID() const;
    void SetUsingID(std::string_view id);
    // The entry whose ID is `UsingID`; the first entry when none is.
    ShopDataC* Using() const;
    // Stores `data` as the item in use (owned or not) and raises `OnChangeUsing`.
    virtual void Use(ShopDataC* data);
    // The entries, in order, that are unlocked and not owned.
    std::vector<ShopDataC*> GetCanOwnSkins() const;
};
ENGINE_SERIALIZABLE(ListShopDataC);
