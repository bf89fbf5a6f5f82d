/*
 * Checks a data manager against the small fixture catalogue: when its catalogues become available,
 * which land and world the player stands on, and the events it passes on when a skin or hat is
 * used. The manager loads over several frames, so the tests call LoadAll before they rely on its
 * data. What has to be true earlier, such as a saved preference, is set up before that call.
 */
#include "CatalogueFixture.h"

#include "engine/core/GameObject.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/DataManagerC.h"
#include "game/data/HatDataC.h"
#include "game/data/ListBoosterC.h"
#include "game/data/SkinDataC.h"

#include <gtest/gtest.h>

namespace {

class DataManagerCCataloguesTest : public testsupport::CatalogueFixture {
protected:
    // The base sets the content folder before the manager is created. No frame is run here, so a
    // test can still look at or prepare the state before loading.
    void SetUp() override {
        CatalogueFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
    }
    void LoadAll() {
        // Stops as soon as the manager is ready and gives up after 10 frames.
        for (int i = 0; i < 10 && !manager->IsLoaded(); ++i) Step();
        ASSERT_TRUE(manager->IsLoaded());
    }
    DataManagerC* manager = nullptr;
};

TEST_F(DataManagerCCataloguesTest, StartLoadsTheCataloguesThenSetsIsLoaded) {
    EXPECT_EQ(manager->Worlds(), nullptr);
    LoadAll();
    EXPECT_EQ(manager->ShopSkins(), &Skins());
    EXPECT_EQ(manager->Hats(), &Hats());
    EXPECT_EQ(manager->Worlds(), &Worlds());
    EXPECT_NE(manager->Booters(), nullptr);
}

TEST_F(DataManagerCCataloguesTest, AFreshInstallStandsOnTheFirstLandOfTheFirstStoredWorld) {
    LoadAll();
    EXPECT_EQ(manager->StandingLandID(), "land_A1");
    EXPECT_EQ(manager->StandingWorld()->name(), "A");
    manager->SetStandingLandID("land_C2");
    // The world follows from the land: land_C2 belongs to C, and no world is set directly.
    EXPECT_EQ(manager->StandingWorld()->name(), "C");
}

TEST_F(DataManagerCCataloguesTest, AStandingLandSavedAsAnotherKindReadsAsTheFirstLand) {
    // Stores a number under a key whose value is read as a text id.
    engine::PlayerPrefs::SetInt("standing_land_id", 7);
    LoadAll();
    EXPECT_EQ(manager->StandingLandID(), "land_A1");
    EXPECT_EQ(manager->StandingWorld()->name(), "A");
}

TEST_F(DataManagerCCataloguesTest, ReachingTheFirstLandFollowsThePresentedOrder) {
    LoadAll();
    EXPECT_FALSE(manager->IsReachFirstLand());  // B1, not the default-unlocked A1, comes first
    // The record is the shared loaded one, so the manager sees the change without loading again.
    Data("Datas/Lands/B1").Unlock();
    EXPECT_TRUE(manager->IsReachFirstLand());
}

TEST_F(DataManagerCCataloguesTest, RelaysTheSkinAndHatInUse) {
    LoadAll();
    std::vector<std::string> seen;
    DataManagerC::OnChangeUsingSkin.Subscribe([&](SkinDataC* skin) { seen.push_back("skin " + skin->ID); });
    DataManagerC::OnChangeUsingHat.Subscribe([&](HatDataC* hat) { seen.push_back("hat " + hat->ID); });
    // Use is called on the records, not on the manager, so the events show that it listens to
    // them. Their order is that of the calls.
    Data<SkinDataC>("Datas/Skins/Robot").Use();
    Data<HatDataC>("Datas/Hats/Glasses").Use();
    EXPECT_EQ(seen, (std::vector<std::string>{"skin skin_robot", "hat hat_glasses"}));
}

} // namespace
