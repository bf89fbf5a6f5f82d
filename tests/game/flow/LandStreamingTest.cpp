#include "api/logevent/DataAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/SaveKeysC.h"
#include "game/data/WorldDatasC.h"
#include "game/level/TransporterC.h"
#include "game/flow/StreamingFixture.h"

#include <cmath>

using namespace engine;

namespace {

class LandStreamingTest : public testsupport::StreamingFixture {
protected:
    void SetUp() override {
        StreamingFixture::SetUp();
        progressToken = LandManagerC::OnUpdateLoadingProgress.Subscribe([this](float p) { progress.push_back(p); });
        eventToken = DataAnalytics::OnLogEvent.Subscribe(
            [this](const std::string& name, const std::string&, const std::string& value) {
                events.push_back(name + ":" + value);
            });
    }
    void TearDown() override {
        LandManagerC::OnUpdateLoadingProgress.Unsubscribe(progressToken);
        DataAnalytics::OnLogEvent.Unsubscribe(eventToken);
        StreamingFixture::TearDown();
    }
    static std::vector<float> Steps(int n) {
        std::vector<float> out;
        for (int i = 1; i <= n; ++i) out.push_back(static_cast<float>(i) / static_cast<float>(n));
        return out;
    }
    void ExpectProgress(const std::vector<float>& expected) {
        ASSERT_EQ(progress.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]) << "step " << i;
        progress.clear();
    }
    std::vector<float> progress;
    std::vector<std::string> events;
    EventToken progressToken, eventToken;
};

struct WorldChange {
    const char* savedLand; // where the run starts
    int firstLoad;         // lands of that world
    const char* goTo;      // a land of the other world
    int secondLoad;        // lands destroyed plus lands loaded
};

class WorldChangeTest : public LandStreamingTest, public ::testing::WithParamInterface<WorldChange> {};

} // namespace

// Each land destroyed and each land loaded is one step of the progress; the player is kept
// still behind the world-loading screen and placed once the load is over.
TEST_P(WorldChangeTest, ProgressCountsEveryLandAndThePlayerIsPlacedAfterTheLoad) {
    const WorldChange change = GetParam();
    PlayerPrefs::SetString(SaveKeysC::STANDING_LAND_ID, change.savedLand);
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    ExpectProgress(Steps(change.firstLoad));
    EXPECT_FALSE(IsOpen("LoadWorldGUIC")) << "the first world loads behind the loading screen";
    Run(5);
    ASSERT_TRUE(IsOnLand(change.savedLand));

    Lands().Go(change.goTo);
    const float started = Time::ScaledTime();
    Step();
    EXPECT_TRUE(IsOpen("LoadWorldGUIC"));
    EXPECT_FALSE(Player().IsActivated());
    ASSERT_TRUE(RunUntil([] { return Player().IsActivated(); }));
    const float inactive = Time::ScaledTime() - started;
    EXPECT_GE(inactive, 1.1f + 0.1f * static_cast<float>(change.firstLoad) +
                            0.2f * static_cast<float>(change.secondLoad - change.firstLoad) - 0.02f);
    EXPECT_TRUE(IsOnLand(change.goTo));
    EXPECT_FALSE(IsOpen("LoadWorldGUIC"));
    ExpectProgress(Steps(change.secondLoad));
    EXPECT_EQ(Lands().lands.size(), static_cast<size_t>(change.secondLoad - change.firstLoad));
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldChangeTest,
                         ::testing::Values(WorldChange{"t1", 3, "f2", 8}, WorldChange{"f4", 5, "t3", 8}));

TEST_F(LandStreamingTest, GoWithinTheWorldPlacesThePlayerAtOnce) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    progress.clear();
    Lands().Go("t3");
    EXPECT_TRUE(IsOnLand("t3"));
    EXPECT_EQ(Lands().HighestLand()->ID, "t3");
    Step();
    EXPECT_FALSE(IsOpen("LoadWorldGUIC"));
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeysC::STANDING_LAND_ID), "t3");
}

// After a hard landing below the highest land the go-back screen opens one second of real time
// later, paused or not; it then resets the highest land, so the next hard landing offers nothing.
TEST_F(LandStreamingTest, HardLandingBelowTheHighestLandOffersTheWayBackOnce) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Lands().Go("t3");
    Visit("t1");
    ASSERT_EQ(Lands().StandingLand()->ID, "t1");
    ASSERT_EQ(Lands().HighestLand()->ID, "t3");

    Time::SetTimeScale(0);
    PlayerC::OnDead.Invoke();
    EXPECT_EQ(events.back(), "dead_fall:t3");
    Run(54); // 0.9 s
    EXPECT_FALSE(IsOpen("GoBackGUIC"));
    Run(12);
    EXPECT_TRUE(IsOpen("GoBackGUIC"));
    EXPECT_EQ(Lands().HighestLand()->ID, "t1");

    KeloExtension::GUI::GUIController::Ins()->Close("GoBackGUIC");
    Run(5);
    ASSERT_FALSE(IsOpen("GoBackGUIC"));
    PlayerC::OnDead.Invoke();
    EXPECT_EQ(events.back(), "dead_fall:t1");
    Run(120);
    EXPECT_FALSE(IsOpen("GoBackGUIC"));
}

TEST_F(LandStreamingTest, HardLandingOnTheHighestLandOrBeforeAnyEntryOffersNothing) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return LandManagerC::Ins() && LandManagerC::Ins()->lands.size() == 3; }));
    PlayerC::OnDead.Invoke(); // before the first entry: the first loaded land stands in
    ASSERT_TRUE(RunUntilInitialised());
    Lands().Go("t2");
    Run(5);
    PlayerC::OnDead.Invoke();
    Run(120);
    EXPECT_FALSE(IsOpen("GoBackGUIC"));
    EXPECT_EQ(events.size(), 2u);
}

// Walking back into the land already recorded saves nothing and raises nothing, but sends the
// land's transporters home, all but one carrying the player.
TEST_F(LandStreamingTest, EnteringTheStandingLandAgainOnlyResetsItsTransporters) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Run(5);
    ASSERT_EQ(Lands().StandingLand()->ID, "t1");
    int changes = 0;
    auto token = LandManagerC::OnChangeStandingLand.Subscribe([&](LandDataC*) { ++changes; });
    PlayerPrefs::DeleteKey(SaveKeysC::STANDING_LAND_ID);
    TransporterC* lift = Lands().firstLand()->transporters[0].Get();
    lift->Go();
    Player().SetPosition(Vector3(0, 50, 0), Quaternion(1, 0, 0, 0)); // out of every land
    Run(5);
    Visit("t1");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeysC::STANDING_LAND_ID));
    EXPECT_FALSE(lift->isMoved);

    // Except one carrying the player: a ride that leaves the land's area and comes back goes on.
    lift->Go();
    Player().transform().SetParent(&lift->transform(), true);
    Player().SetPosition(Vector3(0, 50, 0), Quaternion(1, 0, 0, 0));
    Run(5);
    Visit("t1");
    EXPECT_TRUE(lift->isMoved);
    LandManagerC::OnChangeStandingLand.Unsubscribe(token);
}

// A land whose template is missing is left out with one clear line; the rest of its world loads
// and the game starts.
TEST_F(LandStreamingTest, AMissingLandTemplateIsReportedAndSkipped) {
    WriteWorld("Five", "f", 5, 1000, 4);
    PlayerPrefs::SetString(SaveKeysC::STANDING_LAND_ID, "f5");
    LogCapture log;
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    EXPECT_TRUE(log.Contains("Lands/f4")) << "the line names the missing template";
    ExpectProgress(Steps(5));
    EXPECT_EQ(Lands().lands.size(), 4u);
    Run(5);
    EXPECT_TRUE(IsOnLand("f5"));
    Lands().Go("f4"); // not loaded: the first land of the world
    EXPECT_TRUE(IsOnLand("f1"));
}
