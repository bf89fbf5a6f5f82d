/*
 * Checks the data manager against the small fixture catalogue: loading, the standing land and its
 * world, saved values that make no sense, and the skin and hat events. The manager loads over
 * several frames, so a test first calls LoadAll before it asks about worlds or lands. Saved values
 * are planted straight into the preferences, beneath the manager's own setters.
 */
#include "CatalogueFixture.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/DataManagerC.h"
#include "game/data/HatDataC.h"
#include "game/data/ListBoosterC.h"
#include "game/data/SkinDataC.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DataManagerCCataloguesTest : public testsupport::CatalogueFixture {
protected:
    // The base class goes first, because the manager's loading must find the fixture's content
    // folder already in place.
    void SetUp() override {
        CatalogueFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
    }
    // Steps only as many frames as needed, and at most ten, so a stuck load fails here instead of
    // hanging the run.
    void LoadAll() {
        for (int i = 0; i < 10 && !manager->IsLoaded(); ++i) Step();
        ASSERT_TRUE(manager->IsLoaded());
    }
    DataManagerC* manager = nullptr;
};

TEST_F(DataManagerCCataloguesTest, StartLoadsTheCataloguesThenSetsIsLoaded) {
    // No frame has run yet, so nothing is loaded.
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
    // Only the land is stored; the world is worked out from it, and C2 belongs to C.
    manager->SetStandingLandID("land_C2");
    EXPECT_EQ(manager->StandingWorld()->name(), "C");
}

TEST_F(DataManagerCCataloguesTest, AStandingLandSavedAsAnotherKindReadsAsTheFirstLand) {
    // The key normally holds text. Reading it as the wrong kind falls back to the first land, just
    // as an absent value does.
    engine::PlayerPrefs::SetInt("standing_land_id", 7);
    LoadAll();
    EXPECT_EQ(manager->StandingLandID(), "land_A1");
    EXPECT_EQ(manager->StandingWorld()->name(), "A");
}

// Each case plants one bad value in a fresh engine, then reads it twice. The lambdas reach the
// manager through the fixture, so they see the one created for the current case.
TEST_F(DataManagerCCataloguesTest, ABadSavedValueIsNamedInOneWarningAndReadsAsItsDefault) {
    struct Case {
        const char* what;
        std::function<void()> save;
        std::function<bool()> readsAsDefault;
        const char* named;
    };
    // 10 * 1024 * 1024 is 10485760, the byte count expected in the warning. The limit of 400
    // characters below shows that the text itself is not logged in full.
    const std::string huge(10 * 1024 * 1024, 'x');
    const Case cases[] = {
        {"a standing land saved as an integer", [] { engine::PlayerPrefs::SetInt("standing_land_id", 7); },
         [&] { return manager->StandingWorld()->name() == "A"; }, "\"standing_land_id\" is an integer"},
        {"an unknown standing land", [] { engine::PlayerPrefs::SetString("standing_land_id", "land_Z9"); },
         [&] { return manager->StandingWorld()->name() == "A"; }, "\"land_Z9\" is no land of the course"},
        {"10 MB of text as the standing land", [&] { engine::PlayerPrefs::SetString("standing_land_id", huge); },
         [&] { return manager->StandingWorld()->name() == "A"; }, "(10485760 bytes)\" is no land"},
        {"coins saved as text", [] { engine::PlayerPrefs::SetString("coin", "999999"); },
         [&] { return manager->Coin() == 0; }, "\"coin\" is a text, not an integer"},
        {"coins saved as a huge float", [] { engine::PlayerPrefs::SetFloat("coin", 1e30f); },
         [&] { return manager->Coin() == 0; }, "\"coin\" is a number, not an integer"},
        {"a negative land unlock count", [] { engine::PlayerPrefs::SetInt("land_unlock_count", -1); },
         [&] { return manager->LandUnlockCount() == 0; }, "land unlock count -1 is negative"},
    };
    LoadAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetEngine();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
        c.save();
        LoadAll();
        // Opened after loading, so that only lines written by the two reads are counted.
        engine::LogCapture log;
        EXPECT_TRUE(c.readsAsDefault());
        // The second read must give the default again without a second warning.
        EXPECT_TRUE(c.readsAsDefault());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.named)) << log.Lines()[0];
        EXPECT_LT(log.Lines()[0].size(), 400u);
    }
}

TEST_F(DataManagerCCataloguesTest, ReachingTheFirstLandFollowsThePresentedOrder) {
    LoadAll();
    EXPECT_FALSE(manager->IsReachFirstLand());  // B1, not the default-unlocked A1, comes first
    // A1 was unlocked all along and did not count; unlocking B1, first in the presented order, is
    // what turns the answer.
    Data("Datas/Lands/B1").Unlock();
    EXPECT_TRUE(manager->IsReachFirstLand());
}

TEST_F(DataManagerCCataloguesTest, RelaysTheSkinAndHatInUse) {
    LoadAll();
    std::vector<std::string> seen;
    DataManagerC::OnChangeUsingSkin.Subscribe([&](SkinDataC* skin) { seen.push_back("skin " + skin->ID); });
    DataManagerC::OnChangeUsingHat.Subscribe([&](HatDataC* hat) { seen.push_back("hat " + hat->ID); });
    // The records are used directly, not through the manager, yet its static events must carry
    // each change with the right record.
    Data<SkinDataC>("Datas/Skins/Robot").Use();
    Data<HatDataC>("Datas/Hats/Glasses").Use();
    EXPECT_EQ(seen, (std::vector<std::string>{"skin skin_robot", "hat hat_glasses"}));
}

} // namespace
