/*
 * Checks how skins and hats are unlocked, owned and put in use, on the catalogue that the fixture
 * supplies. The fixture subscribes to the unlock, own, analytics and change-of-use events and
 * writes each as a line of text into one shared list. Tests act on an item and compare that list
 * whole, so a missing, extra or reordered event fails. Events raised by preparation have to be
 * cleared before the step under test.
 */
#include "CatalogueFixture.h"

#include "api/logevent/DataAnalytics.h"
#include "game/data/HatDataC.h"
#include "game/data/ShopDataExtension.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"

#include <gtest/gtest.h>

namespace {

class ShopCatalogueTest : public testsupport::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        LockedFeatureData::OnUnlocked.Subscribe([this](const std::string& id) { events.push_back("unlocked " + id); });
        LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { events.push_back("owned " + id); });
        // Own() on the glasses, for example, gives "own id=hat_glasses": event name, parameter,
        // value.
        DataAnalytics::OnLogEvent.Subscribe([this](const std::string& name, const std::string& p, const std::string& v) {
            events.push_back(name + " " + p + "=" + v);
        });
        ListShopDataC::OnChangeUsing.Subscribe(
            [this](const std::string& list, ShopDataC* item) { events.push_back("using " + list + " " + item->ID); });
    }
    static SkinDataC& Skin(const std::string& name) { return Data<SkinDataC>("Datas/Skins/" + name); }
    std::vector<std::string> events;
};

TEST_F(ShopCatalogueTest, FreshInstallUsesTheFirstItemOfEachList) {
    EXPECT_EQ(Skins().UsingID(), "skin_ninja");
    EXPECT_EQ(Skins().Using(), &Skin("Ninja"));
    EXPECT_TRUE(Skin("Ninja").IsUsing());
    EXPECT_EQ(Hats().Using()->ID, "hat_cap");
    EXPECT_EQ(Skin("Robot").Manager, &Skins());
    EXPECT_NE(Skin("Robot").ModelPrefab, nullptr);
}

// The pirate's unlock sets off the hats' part before the pirate itself is owned: the cap is only
// unlocked, while the glasses go through unlocked, owned, logged and in use. Only then do the
// pirate's own three lines follow.
TEST_F(ShopCatalogueTest, OwningALockedSkinRunsItsChainThenPutsItInUse) {
    Skin("Pirate").Own();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "unlocked skin_pirate",
                          "unlocked hat_cap",
                          "unlocked hat_glasses",
                          "owned hat_glasses",
                          "own id=hat_glasses",
                          "using hats hat_glasses",
                          "owned skin_pirate",
                          "own id=skin_pirate",
                          "using skins skin_pirate",
                      }));
    EXPECT_TRUE(Skin("Pirate").IsOwned());
    EXPECT_TRUE(Skin("Pirate").IsUsing());
    EXPECT_TRUE(Data<HatDataC>("Datas/Hats/Glasses").IsUsing());
    EXPECT_TRUE(Data<HatDataC>("Datas/Hats/Cap").IsUnlocked());
    EXPECT_FALSE(Data<HatDataC>("Datas/Hats/Cap").IsOwned());
}

TEST_F(ShopCatalogueTest, OwningAnOwnedItemLogsAndUsesItAgain) {
    // Takes the ninja out of use first, so that Own() has a change to make; the clear below drops
    // the event this raises.
    Skin("Robot").Use();
    events.clear();
    Skin("Ninja").Own();
    EXPECT_EQ(events, (std::vector<std::string>{"owned skin_ninja", "own id=skin_ninja", "using skins skin_ninja"}));
}

TEST_F(ShopCatalogueTest, UnlockingTwiceRaisesTheEventTwice) {
    Skin("Robot").Unlock();
    Skin("Robot").Unlock();
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked skin_robot", "unlocked skin_robot"}));
}

TEST_F(ShopCatalogueTest, CanOwnExcludesLockedAndOwnedWhileLockedDatasExcludesOnlyOwned) {
    auto ids = [](const std::vector<ShopDataC*>& items) {
        std::vector<std::string> out;
        for (ShopDataC* item : items) out.push_back(item->ID);
        return out;
    };
    // At the start the ninja is owned, the robot unlocked but not owned, and the pirate locked.
    // Only the robot can be owned, yet LockedDatas returns the pirate too, since it filters on
    // ownership alone.
    EXPECT_EQ(ids(Skins().GetCanOwnSkins()), (std::vector<std::string>{"skin_robot"}));
    EXPECT_EQ(ids(ShopDataExtension::LockedDatas(Skins().Datas)), (std::vector<std::string>{"skin_robot", "skin_pirate"}));
    Skin("Pirate").Unlock();
    EXPECT_EQ(ids(Skins().GetCanOwnSkins()), (std::vector<std::string>{"skin_robot", "skin_pirate"}));
}

TEST_F(ShopCatalogueTest, SavedItemInUseThatNamesNoEntryFallsBackToTheFirst) {
    Skins().SetUsingID("skin_gone");
    // Setting the ID directly raises no change-of-use event, unlike Use().
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Skins().Using(), &Skin("Ninja"));
    // The fallback applies to Using() only: IsUsing() is false even for the ninja that Using()
    // returns.
    for (ShopDataC* skin : Skins().Datas) EXPECT_FALSE(skin->IsUsing());
}

// A locked item can be put in use and stays unowned, so a caller that cares must check IsOwned()
// itself.
TEST_F(ShopCatalogueTest, UseDoesNotCheckOwnership) {
    Skin("Pirate").Use();
    EXPECT_EQ(Skins().Using(), &Skin("Pirate"));
    EXPECT_FALSE(Skin("Pirate").IsOwned());
    EXPECT_EQ(events, (std::vector<std::string>{"using skins skin_pirate"}));
}

TEST_F(ShopCatalogueTest, VehicleRecordsReadTheirEnumerationsByName) {
    auto& bike = Data<VehicleDataC>("Datas/Vehicles/HoverBike");
    EXPECT_EQ(bike.Type, VehicleType::HoverBike);
    EXPECT_EQ(bike.Slot, VehicleSlot::HoverBike);
    EXPECT_FLOAT_EQ(bike.avatarScale, 1.2f);
    EXPECT_EQ(Data<HatDataC>("Datas/Hats/Glasses").Slot, HatSlot::Glass);
}

} // namespace
