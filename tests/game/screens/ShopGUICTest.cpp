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
#include "game/screens/RewardButtonC.h"
#include "game/screens/SkinItemC.h"

#include <gtest/gtest.h>

using namespace engine;
using Finger = testsupport::Touch;

namespace {

// Uses the shop by touch on top of the skin screen and compares it with the player's data: the tab
// and cells shown, what a cell offers, and the model and hat in the preview. Small helpers turn
// cells, rows and previews into plain strings, so that two screens, or a model and its prefab, can
// be compared directly. Coins and ownership are changed through the data, and open screens are
// expected to follow without being reopened. Cells come from a pool, so a cell pointer is good
// only until its tab is left; after that the cell must be looked up again.
class ShopGUICTest : public testsupport::ShopScreenFixture {
protected:
    // The shop over the skin screen, opened through the screen controller.
    ShopGUIC* OpenShop() {
        // The skin screen goes first so that the shop lies on top of it, as in the game. Null
        // means that one of the two did not open, which the tests check before going on.
        if (!Open<SkinGUIC>()) return nullptr;
        ShopGUIC* shop = Open<ShopGUIC>();
        return testsupport::IsScreenOpen("ShopGUIC") ? shop : nullptr;
    }
    // What a cell offers, in the words of the skin screen's rows.
    static std::string Offered(ShopItemC& cell) {
        // The first active part decides, in this order. The coin answer carries the price as
        // displayed, such as "coins 300", so comparing two answers compares the printed prices
        // too.
        if (cell.usingGroup->ActiveSelf()) return "worn";
        if (cell.equipButton->gameObject().ActiveSelf()) return "wear";
        if (cell.watchButton->gameObject().ActiveSelf()) return "advert";
        if (cell.buyButton->gameObject().ActiveSelf()) return cell.price == 0 ? "free" : "coins " + cell.priceText->text();
        return "nothing";
    }
    static std::string Offered(SkinItemC& row) {
        if (row.usingGroup->ActiveSelf()) return "worn";
        if (row.useButton->gameObject().ActiveSelf()) return "wear";
        RewardButtonC& reward = *row.rewardButton;
        // The groups inside the button keep their own state while the button is hidden, so the
        // button is asked before them.
        if (!reward.gameObject().ActiveSelf()) return "nothing";
        if (reward.adsGroup->ActiveSelf()) return "advert";
        if (reward.freeGroup->ActiveSelf()) return "free";
        if (reward.buyGroup->ActiveSelf()) return "coins " + reward.priceText->text();
        return "nothing";
    }
    // Looks only among the cells now spawned: an item of the tab that is not showing gives null
    // even though the data has it.
    static ShopItemC* Cell(ListShopItemC& list, const std::string& id) {
        for (auto& cell : list.spawnedItems)
            if (cell && cell->id() == id) return cell.Get();
        return nullptr;
    }
    // The pool name tells which prefab a model was made from, so it can be held against PrefabName
    // of the expected item.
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
    // Own is the only call made here, yet the ninja and the crown are expected to be worn below:
    // owning an item also puts it on.
    Skin("skin_ninja")->Own();
    Hat("hat_crown")->Own();
    // Exactly the price, the smallest amount for which the robot must be offered for coins and not
    // for an advert.
    data->SetCoin(Skin("skin_robot")->Price);
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->selectingTab.Get(), shop->tabs[0].Get());
    EXPECT_TRUE(shop->listSkin->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->listHat->gameObject().ActiveSelf());
    ASSERT_EQ(shop->listSkin->spawnedItems.size(), data->ShopSkins()->Datas.size());
    // Cells are made for the showing tab alone; the hat list stays empty until its tab is opened.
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

TEST_F(ShopGUICTest, TheSkinScreensHatsButtonOpensTheShopOnItsHats) {
    SkinGUIC* skins = Open<SkinGUIC>();
    ASSERT_NE(skins, nullptr);
    Finger::Tap(skins->transform().Find("Panel/ShopButton")->gameObject());
    ASSERT_TRUE(testsupport::IsScreenOpen("ShopGUIC"));
    auto* shop = dynamic_cast<ShopGUIC*>(KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["ShopGUIC"].Get());
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tabs.size(), 2u);
    // The second tab, where a shop opened directly starts on the first: the button must pass on
    // which tab it wants.
    EXPECT_EQ(shop->selectingTab.Get(), shop->tabs[1].Get());
    EXPECT_EQ(shop->tabs[1]->title, "HATS");
    EXPECT_TRUE(shop->listHat->gameObject().ActiveSelf());
    EXPECT_EQ(shop->listHat->spawnedItems.size(), data->Hats()->Datas.size());
    EXPECT_FALSE(shop->listSkin->gameObject().ActiveSelf());
}

// The same skin, whatever the player's coins, is offered alike on the skin screen and in the shop:
// its price while the coins cover it, else a rewarded advert.
TEST_F(ShopGUICTest, EverySkinIsOfferedAlikeOnTheSkinScreenAndInTheShop) {
    Skin("skin_knight")->Own();
    // From no coins at all to enough for every skin, with two amounts between them where prices
    // may fall on either side.
    for (int coins : {0, 100, 300, 100000}) {
        SCOPED_TRACE(coins);
        data->SetCoin(coins);
        SkinGUIC* skins = Open<SkinGUIC>();
        ShopGUIC* shop = Open<ShopGUIC>();
        ASSERT_TRUE(skins && shop);
        std::vector<std::string> advert;
        for (auto& row : skins->list->UsingItems()) {
            const std::string id = row->HoldingData()->ID;
            ShopItemC* cell = Cell(*shop->listSkin, id);
            ASSERT_NE(cell, nullptr) << id;
            EXPECT_EQ(Offered(*cell), Offered(*row)) << id;
            if (Offered(*row) == "advert") advert.push_back(id);
        }
        // Makes sure the comparison met both cases: some skin must need an advert at the three
        // lower amounts, and none at 100000.
        EXPECT_EQ(advert.empty(), coins >= 100000);
        // Closed from the top down, with time to finish, so the next round opens both screens
        // afresh with its own coins.
        KeloExtension::GUI::GUIController::Ins()->Close("ShopGUIC");
        KeloExtension::GUI::GUIController::Ins()->Close("SkinGUIC");
        Run(30);
    }
}

TEST_F(ShopGUICTest, TheShopsAdvertOfferOwnsTheItemOnlyWhenWatchedToTheEnd) {
    data->SetCoin(0);
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemC* second = shop->listSkin->spawnedItems[1].Get(); // on the first row, in view
    ShopDataC* skin = Skin(second->id());
    // The test needs a priced skin that is not yet owned; otherwise there would be no advert to
    // watch.
    ASSERT_TRUE(skin && skin->Price > 0 && !skin->IsOwned());
    ASSERT_TRUE(second->watchButton->gameObject().ActiveSelf());
    EXPECT_FALSE(second->buyButton->gameObject().ActiveSelf());
    Finger::Tap(second->watchButton->gameObject());
    ASSERT_NO_FATAL_FAILURE(InterruptTheAdvert());
    EXPECT_FALSE(skin->IsOwned()) << "an interrupted advert gives nothing";
    // The interrupted advert is used up, so the second tap has to wait until another is ready.
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedReady(); }));
    Finger::Tap(second->watchButton->gameObject());
    ASSERT_NO_FATAL_FAILURE(WatchTheAdvert());
    EXPECT_TRUE(skin->IsOwned());
    // Watching to the end puts the skin on as well as giving it, and costs no coins.
    EXPECT_EQ(data->ShopSkins()->UsingID(), skin->ID);
    EXPECT_TRUE(second->usingGroup->ActiveSelf());
    EXPECT_EQ(data->Coin(), 0);
    // With the coins for it, the next offer is its price again.
    ShopItemC* robot = Cell(*shop->listSkin, "skin_robot");
    // The shop stays open here: the change of coins alone must turn the advert button into the
    // price button.
    data->SetCoin(Skin("skin_robot")->Price);
    EXPECT_TRUE(robot->buyButton->gameObject().ActiveSelf() && !robot->watchButton->gameObject().ActiveSelf());
}

TEST_F(ShopGUICTest, SelectingPreviewsOnlyAndBuyingOrEquippingMakesTheItemWorn) {
    const int robotPrice = Skin("skin_robot")->Price, diverPrice = Skin("skin_diver")->Price;
    ASSERT_GT(diverPrice, 100);
    // Buying the robot leaves exactly 100 coins, and the check above makes sure the diver costs
    // more. That is why the diver's price is expected in red later on.
    data->SetCoin(robotPrice + 100);
    ShopGUIC* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemC* robot = Cell(*shop->listSkin, "skin_robot");
    // A tap on the cell itself, away from its buttons, selects it and must change neither the worn
    // skin nor the coins.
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
    // The row is searched for after the purchase, since the list on the skin screen may have laid
    // its rows out anew.
    for (auto& r : skins->list->UsingItems())
        if (r->HoldingData()->ID == "skin_robot") row = r.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->rewardButton->gameObject().ActiveSelf()) << "the skin screen below drops the offer at once";
    EXPECT_TRUE(row->usingGroup->ActiveSelf());
    EXPECT_EQ(data->Coin(), 100);
    EXPECT_TRUE(Skin("skin_robot")->IsOwned());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_robot");
    // The whole list is compared, so a purchase announced twice would fail as well as one not
    // announced.
    EXPECT_EQ(owned, std::vector<std::string>{"skin_robot"});
    EXPECT_TRUE(robot->isUsing && robot->usingGroup->ActiveSelf());
    ShopItemC* climber = Cell(*shop->listSkin, "skin_climber");
    EXPECT_TRUE(climber->equipButton->gameObject().ActiveSelf()) << "the skin worn before can be put back on";

    ShopItemC* diver = Cell(*shop->listSkin, "skin_diver");
    EXPECT_EQ(diver->priceText->color, (Color{1, 0, 0, 1})) << "too dear: a red price";
    // The limit is tested on both sides: coins equal to the price give white, one coin less gives
    // red.
    data->SetCoin(diverPrice);
    EXPECT_EQ(diver->priceText->color, (Color{1, 1, 1, 1})) << "recoloured as the coins change";
    data->SetCoin(diverPrice - 1);
    EXPECT_EQ(diver->priceText->color, (Color{1, 0, 0, 1}));
    data->SetCoin(100);
    // Called directly, without the button, so the method itself must refuse when the coins fall
    // short: nothing is owned and nothing is taken.
    diver->OnClickBuy();
    EXPECT_FALSE(Skin("skin_diver")->IsOwned());
    EXPECT_EQ(data->Coin(), 100);

    climber->OnClick();
    Finger::Tap(climber->equipButton->gameObject());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_climber");
    // Both cells are checked because putting one skin on must take the mark off the other.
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
    // The crown is not owned. The preview still shows it, while the viking hat stays the worn one.
    Finger::Tap(crown->gameObject());
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_crown"))) << "at once";

    Finger::Tap(shop->tabs[0]->gameObject());
    Finger::Tap(Cell(*shop->listSkin, "skin_knight")->gameObject());
    EXPECT_EQ(PreviewSkin(*shop), PrefabName(Skin("skin_knight")));
    // The crown was merely tried on, so the new model must take its hat from the player's data and
    // not from the model before it.
    EXPECT_EQ(PreviewHat(*shop), PrefabName(Hat("hat_viking"))) << "a new model wears the worn hat";

    shop->Close();
    Step();
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The knight was selected but never bought, so closing the shop must forget it and the first
    // tab must start from the worn skin.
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
    // With 2 cells parked before, 6 skins and 4 hats, leaving the skin tab parks 6 and the hats
    // take 4 back: 4 parked + 4 in use = 2 + 6. Newly made hat cells would leave all 8 parked, and
    // the sum would come to 12.
    EXPECT_EQ(KeloExtension::PoolObjects::Ins()->ParkedCount(pool) + shop->listHat->spawnedItems.size(),
              parkedBefore + data->ShopSkins()->Datas.size())
        << "the hat cells are the skin cells, taken back from the pool";
    // The cap must cost no more than the 100 coins set above, or its buy button would not be on
    // offer.
    Finger::Tap(Cell(*shop->listHat, "hat_cap")->buyButton->gameObject());
    EXPECT_TRUE(Hat("hat_cap")->IsOwned());
    EXPECT_EQ(data->Coin(), 100 - Hat("hat_cap")->Price);

    Finger::Tap(shop->tabs[0]->gameObject());
    Finger::Tap(shop->tabs[1]->gameObject());
    // Fetched again, because the cells were given back and remade by the two taps. What the new
    // cell shows must therefore come from the data, not from an old cell.
    ShopItemC* cap = Cell(*shop->listHat, "hat_cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->isOwned && cap->isUsing && cap->usingGroup->ActiveSelf()) << "remade as it now stands";
    EXPECT_FALSE(cap->buyButton->gameObject().ActiveSelf());
    // The purchase has lowered the coins, and a remade cell must colour its price by what is left.
    EXPECT_EQ(Cell(*shop->listHat, "hat_crown")->priceText->color, (Color{1, 0, 0, 1}));
}

} // namespace
