// The shop's skin list: a cell per skin of the catalogue; selecting one previews it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/screens/ListShopItemC.h"

#include <functional>

class SkinDataC;

class ListSkinItemC : public ListShopItemC {
public:
    std::function<void(SkinDataC*)> OnChangeSkin;

    ShopDataC* GetData(ShopItemC* item) override;
    void SetUp() override;
    void SelectItem(ShopItemC* item) override;

    static void Describe(engine::FieldList& f) { ListShopItemC::Describe(f); }
};
ENGINE_SERIALIZABLE(ListSkinItemC);
