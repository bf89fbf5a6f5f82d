// The shop as it ships (content/GUI/ShopGUIC.json), reached from the skin screen: tabs of skin
// and hat cells over a preview of the character that follows the selection.
#include "tests/game/screens/ShopScreenFixture.h"
#include "tests/game/flow/ScreenState.h"

#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataC.h"
#include "game/data/SkinDataC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/HatManagerC.h"
#include "game/screens/ShopGUIC.h"
#include "game/screens/SkinGUIC.h"
#include "game/screens/SkinItemC.h"

#include <gtest/gtest.h>

using namespace engine;
using Finger = testsupport::Touch;

namespace {

class ShopGUICTest : public testsupport::ShopScreenFixture {
protected:
    // The shop, opened from the skin screen's button as a player does.
    ShopGUIC* OpenShop() {
        SkinGUIC* skins = Open<SkinGUIC>();
        if (!skins) return nullptr;
        Finger::Tap(skins->transform().Find("Panel/ShopButton")->gameObject());
        if (!testsupport::IsScreenOpen("ShopGUIC")) return nullptr;
        return dynamic_cast<ShopGUIC*>(KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["ShopGUIC"].Get());
    }
    static ShopItemC* Cell(ListShopItemC& list, const std::string& id) {
        for (auto& cell : list.spawnedItems)
            if (cell && cell->id() == id) return cell.Get();
        return nullptr;
    }
    static std::string PreviewSkin(ShopGUIC& shop) { return shop.currentSkin ? shop.currentSkin->PoolName() : "<none>"; }
    static std::string PreviewHat(ShopGUIC& shop) {
        HatManagerC* hats = shop.currentSkin ? shop.currentSkin->hatManager.Get() : nullptr;
        return hats && hats->currentHat ? hats->currentHat->PoolName() : "<none>";
    }
    static std::string PrefabName(ShopDataC* data) {
        if (auto* skin = dynamic_cast<SkinDataC*>(data)) return skin->ModelPrefab ? skin->ModelPrefab->PoolName() : "";
        if (auto* hat = dynamic_cast<HatDataC*>(data)) return hat->ModelPrefab ? hat->ModelPrefab->PoolName() : "<none>";
        return "";
    }
    ShopDataC* Hat(const std::string& id) const {
        for (ShopDataC* hat : data->Hats()->Datas)
            if (hat->ID == id) return hat;
        return nullptr;
    }
};

TEST_F(ShopGUICTest, OpeningStartsOnTheSkinTabWithTheWornSkinAndHatPreviewedAndSelected) {
    Skin("skin_ninja")->Own();
    Hat("hat_crown")->Own();
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->selectingTab.Get(), shop->tabs[0].Get());
    EXPECT_TRUE(shop->listSkin->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->listHat->gameObject().ActiveSelf());
    ASSERT_EQ(shop->listSkin->spawnedItems.size(), data->ShopSkins()->Datas.size());
    EXPECT_TRUE(shop->listHat->spawnedItems.empty());
    EXPECT_EQ(PreviewSkin(*shop), PrefabName(Skin("skin_ninja")));
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_crown")));
    ShopItemC* ninja = Cell(*shop->listSkin, "skin_ninja");
    ASSERT_NE(ninja, nullptr);
    EXPECT_TRUE(ninja->isSelected && ninja->isUsing && ninja->usingGroup->ActiveSelf());
    EXPECT_FALSE(ninja->buyButton->gameObject().ActiveSelf());
    ShopItemC* robot = Cell(*shop->listSkin, "skin_robot");
    EXPECT_TRUE(robot->buyButton->gameObject().ActiveSelf() && !robot->watchButton->gameObject().ActiveSelf());
    EXPECT_EQ(robot->priceText->text(), std::to_string(Skin("skin_robot")->Price));
    EXPECT_NE(shop->preview->PreviewCamera(), nullptr);
    EXPECT_NE(shop->preview->PreviewCamera(), Camera::Main()) << "the preview never takes over the game's view";
}

TEST_F(ShopGUICTest, SelectingPreviewsOnlyAndBuyingOrEquippingMakesTheItemWorn) {
    const int robotPrice = Skin("skin_robot")->Price, diverPrice = Skin("skin_diver")->Price;
    ASSERT_GT(diverPrice, 100);
    data->SetCoin(robotPrice + 100);
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemC* robot = Cell(*shop->listSkin, "skin_robot");
    Finger::Tap(robot->gameObject());
    EXPECT_TRUE(robot->isSelected);
    EXPECT_FALSE(Cell(*shop->listSkin, "skin_climber")->isSelected);
    EXPECT_EQ(PreviewSkin(*shop), PrefabName(Skin("skin_robot"))) << "the preview follows the selection";
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_climber") << "selecting is only a preview";
    EXPECT_EQ(data->Coin(), robotPrice + 100);

    Finger::Tap(robot->buyButton->gameObject());
    SkinItemC* row = nullptr;
    auto* skins = dynamic_cast<SkinGUIC*>(KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["SkinGUIC"].Get());
    ASSERT_NE(skins, nullptr);
    for (auto& r : skins->list->UsingItems())
        if (r->HoldingData()->ID == "skin_robot") row = r.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->rewardButton->gameObject().ActiveSelf()) << "the skin screen below drops the offer at once";
    EXPECT_TRUE(row->usingGroup->ActiveSelf());
    EXPECT_EQ(data->Coin(), 100);
    EXPECT_TRUE(Skin("skin_robot")->IsOwned());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_robot");
    EXPECT_EQ(owned, std::vector<std::string>{"skin_robot"});
    EXPECT_TRUE(robot->isUsing && robot->usingGroup->ActiveSelf());
    ShopItemC* climber = Cell(*shop->listSkin, "skin_climber");
    EXPECT_TRUE(climber->equipButton->gameObject().ActiveSelf()) << "the skin worn before can be put back on";

    ShopItemC* diver = Cell(*shop->listSkin, "skin_diver");
    EXPECT_EQ(diver->priceText->color, (Color{1, 0, 0, 1})) << "too dear: a red price";
    data->SetCoin(diverPrice);
    EXPECT_EQ(diver->priceText->color, (Color{1, 1, 1, 1})) << "recoloured as the coins change";
    data->SetCoin(diverPrice - 1);
    EXPECT_EQ(diver->priceText->color, (Color{1, 0, 0, 1}));
    data->SetCoin(100);
    diver->OnClickBuy();
    EXPECT_FALSE(Skin("skin_diver")->IsOwned());
    EXPECT_EQ(data->Coin(), 100);

    climber->OnClick();
    Finger::Tap(climber->equipButton->gameObject());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_climber");
    EXPECT_TRUE(climber->isUsing && !robot->isUsing);
    EXPECT_TRUE(robot->equipButton->gameObject().ActiveSelf());
}

TEST_F(ShopGUICTest, AHatCellChangesThePreviewsHatAndASkinCellKeepsTheWornHat) {
    Hat("hat_viking")->Own();
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_viking")));
    Finger::Tap(shop->tabs[1]->gameObject());
    EXPECT_EQ(shop->selectingTab.Get(), shop->tabs[1].Get());
    ASSERT_EQ(shop->listHat->spawnedItems.size(), data->Hats()->Datas.size());
    ShopItemC* crown = Cell(*shop->listHat, "hat_crown");
    Finger::Tap(crown->gameObject());
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_crown"))) << "at once";

    Finger::Tap(shop->tabs[0]->gameObject());
    Finger::Tap(Cell(*shop->listSkin, "skin_knight")->gameObject());
    EXPECT_EQ(PreviewSkin(*shop), PrefabName(Skin("skin_knight")));
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_viking"))) << "a new model wears the worn hat";

    shop->Close();
    Step();
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PreviewSkin(*shop), PrefabName(Skin("skin_climber"))) << "reopening shows the worn skin again";
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_viking")));
    EXPECT_TRUE(Cell(*shop->listSkin, "skin_climber")->isSelected);
}

TEST_F(ShopGUICTest, SwitchingTabsGivesTheCellsBackToThePoolAndRemakesThemWithTheirStates) {
    data->SetCoin(100);
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::string pool = shop->listSkin->spawnedItems.front()->PoolName();
    const size_t parkedBefore = KeloExtension::PoolObjects::Ins()->ParkedCount(pool);
    Finger::Tap(shop->tabs[1]->gameObject());
    EXPECT_TRUE(shop->listSkin->spawnedItems.empty());
    EXPECT_FALSE(shop->listSkin->gameObject().ActiveSelf());
    EXPECT_EQ(KeloExtension::PoolObjects::Ins()->ParkedCount(pool) + shop->listHat->spawnedItems.size(),
              parkedBefore + data->ShopSkins()->Datas.size())
        << "the hat cells are the skin cells, taken back from the pool";
    Finger::Tap(Cell(*shop->listHat, "hat_cap")->buyButton->gameObject());
    EXPECT_TRUE(Hat("hat_cap")->IsOwned());
    EXPECT_EQ(data->Coin(), 100 - Hat("hat_cap")->Price);

    Finger::Tap(shop->tabs[0]->gameObject());
    Finger::Tap(shop->tabs[1]->gameObject());
    ShopItemC* cap = Cell(*shop->listHat, "hat_cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->isOwned && cap->isUsing && cap->usingGroup->ActiveSelf()) << "remade as it now stands";
    EXPECT_FALSE(cap->buyButton->gameObject().ActiveSelf());
    EXPECT_EQ(Cell(*shop->listHat, "hat_crown")->priceText->color, (Color{1, 0, 0, 1}));
}

} // namespace
