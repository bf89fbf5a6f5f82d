#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/data/DataManagerC.h"
#include "game/data/SaveKeysC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/SavingNoticeC.h"
#include "support/TempDir.h"
#include "game/flow/GameSceneFixture.h"

#include <fstream>

using namespace engine;

namespace {

class StartUpTest : public testsupport::GameSceneFixture {};

LandDataC& LastLandOfLastWorld(ListWorldDataC& worlds) { return *worlds.Datas.back()->Datas.back(); }

} // namespace

// A first start: the loading screen covers everything until the first world is in place, then
// the play screen opens once and the player stands at the start of the course.
TEST_F(StartUpTest, LoadingScreenStaysUntilTheWorldIsInPlaceThenThePlayScreenOpensOnce) {
    StartGame();
    int playOpenings = 0;
    bool playWasOpen = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        const bool initialised = Lands()->IsInitilized();
        const bool playOpen = IsOpen("PlayGUIC");
        if (!initialised) {
            EXPECT_TRUE(IsOpen("LoadingGUI")) << "frame " << frame;
            EXPECT_FALSE(playOpen) << "frame " << frame;
        }
        if (playOpen && !playWasOpen) ++playOpenings;
        playWasOpen = playOpen;
    }
    EXPECT_EQ(playOpenings, 1);
    EXPECT_FALSE(IsOpen("LoadingGUI"));

    LandDataC* first = Worlds().FirstLand();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Lands()->firstLand(), nullptr);
    EXPECT_EQ(Lands()->StandingLand()->ID, first->ID);
    EXPECT_EQ(Lands()->lands.size(), Worlds().Datas.front()->Datas.size());
    EXPECT_LT(DistanceToStart(*Lands()->firstLand()), 0.3f);
    EXPECT_TRUE(Player()->IsActivated());
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeysC::STANDING_LAND_ID), first->ID) << "entering the land records it";
}

// A saved standing land in another world: the game starts in that world, on that land, and
// does not save the land again until the player's entry into it is reported.
TEST_F(StartUpTest, ASavedStandingLandInAnotherWorldIsWhereTheGameStarts) {
    LandDataC& saved = LastLandOfLastWorld(Worlds());
    PlayerPrefs::SetString(SaveKeysC::STANDING_LAND_ID, saved.ID);
    StartGame();
    int changes = 0;
    auto token = LandManagerC::OnChangeStandingLand.Subscribe([&](LandDataC*) { ++changes; });
    for (int i = 0; i < 3600 && !Lands()->IsInitilized(); ++i) Step();
    ASSERT_TRUE(Lands()->IsInitilized());
    EXPECT_EQ(changes, 0) << "nothing is raised before the entry is reported";
    EXPECT_EQ(Lands()->currentWorld, Worlds().Datas.back());
    Run(10);
    EXPECT_LT(DistanceToStart(*Lands()->GetLand(saved.ID)), 0.3f);
    EXPECT_EQ(Lands()->StandingLand()->ID, saved.ID);
    EXPECT_EQ(changes, 1);
    LandManagerC::OnChangeStandingLand.Unsubscribe(token);
}

// Quitting on a land of the second world and starting again puts the player back on it.
TEST_F(StartUpTest, APlayerWhoQuitsOnALandStartsThereAgain) {
    testsupport::TempDir data;
    // Identifiers only: the records are loaded again after the restart.
    const std::string worldID = Worlds().Datas.back()->ID;
    const std::string targetID = Worlds().Datas.back()->Datas.back()->ID;
    {
        PlayerPrefs::Install(SqlitePreferenceStore::Open(data.Path()));
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Lands()->Go(targetID);
        Run(60 * 6);
        ASSERT_EQ(Lands()->currentWorld->ID, worldID);
        ASSERT_EQ(Lands()->StandingLand()->ID, targetID);
    }
    RestartOn(data.Path());
    ASSERT_TRUE(RunUntilInitialised());
    Run(10);
    EXPECT_EQ(Lands()->currentWorld->ID, worldID);
    EXPECT_EQ(Lands()->StandingLand()->ID, targetID);
    EXPECT_LT(DistanceToStart(*Lands()->GetLand(targetID)), 0.3f);
}

// Progress that cannot be kept on this device is said on screen, from the start; a store that
// works shows nothing.
TEST_F(StartUpTest, AStoreThatCannotBeUsedIsSaidOnScreen) {
    for (const bool usable : {true, false}) {
        SCOPED_TRACE(usable ? "a store that works" : "a data folder that cannot be made");
        ResetEngine();
        testsupport::TempDir data;
        std::ofstream(data.Path() / "file").close();
        PlayerPrefs::Install(SqlitePreferenceStore::Open(usable ? data.Path() : data.Path() / "file" / "skyclimb"));
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        const auto* notice = Scene::Active().FindObjectOfType<SavingNoticeC>();
        ASSERT_TRUE(notice && notice->notice);
        EXPECT_EQ(notice->notice->ActiveInHierarchy(), !usable);
    }
}
