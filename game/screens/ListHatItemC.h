// The shop's hat list: a cell per hat of the catalogue; selecting one previews it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/screens/ListShopItemC.h"

#include <functional>

class HatDataC;

class ListHatItemC : public ListShopItemC {
public:
    std::function<void(HatDataC*)> OnChangeHat;

    ShopDataC* GetData(ShopItemC* item) override;
    void SetUp() override;
    void SelectItem(ShopItemC* item) override;

    static void Describe(engine::FieldList& f) { ListShopItemC::Describe(f); }
};
ENGINE_SERIALIZABLE(ListHatItemC);
