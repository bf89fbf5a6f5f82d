#include "api/logevent/DataAnalytics.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "extension/DateTimeExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/CheckPointC.h"
#include "game/flow/DestinationC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/flow/PortalGateC.h"
#include "game/flow/SelectWorldGateC.h"
#include "game/screens/CompleteGameGUIC.h"
#include "game/screens/NewLandGUIC.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

using namespace engine;

namespace {

// The shipped course: the hub with a gate per world is stored first, then the climbing worlds; a
// checkpoint on the top of every land, a portal to the next world on the top of each world's last
// land and one back at the start of the next world, a hole beside the first climbing world's
// second land, and the goal on the top of the last world.
class CheckpointAndGateTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Subscribe();
    }
    void TearDown() override {
        DataAnalytics::OnLogEvent.Unsubscribe(oneToken);
        DataAnalytics::OnLogEventWithParameters.Unsubscribe(manyToken);
        GameSceneFixture::TearDown();
    }
    void Subscribe() {
        oneToken = DataAnalytics::OnLogEvent.Subscribe(
            [this](const std::string& name, const std::string&, const std::string& value) {
                events.push_back(name + ":" + value);
            });
        manyToken = DataAnalytics::OnLogEventWithParameters.Subscribe(
            [this](const std::string& name, const DataAnalytics::Parameters& parameters) {
                std::string line = name;
                for (const auto& [key, value] : parameters) line += ":" + key + "=" + value;
                events.push_back(line);
            });
    }
    void Begin() {
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70);
        events.clear();
    }
    static constexpr size_t Hub = 0, Climb = 1; // the first climbing world
    static WorldDatasC& World(size_t index) { return *Worlds().Datas[index]; }
    static std::string LandID(size_t world, size_t land) { return World(world).Datas[land]->ID; }
    // Goes to a land and waits until the player stands there.
    static void GoTo(const std::string& landID) {
        Lands()->Go(landID);
        Run(60 * 5);
        ASSERT_EQ(Lands()->StandingLand()->ID, landID);
    }
    static Transform& Part(const std::string& landID, const std::string& name) {
        Transform* found = Lands()->GetLand(landID)->transform().FindInDescendants(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static void PlaceAt(Transform& where, Vector3 offset = {0, 0.05f, 0}) {
        Player()->SetPosition(where.Position() + offset, Quaternion(1, 0, 0, 0));
    }
    template <class T>
    static T& On(const std::string& landID, const std::string& name) {
        return *Part(landID, name).gameObject().GetComponent<T>();
    }
    std::vector<std::string> events;
    EventToken oneToken, manyToken;
};

} // namespace

// A reached checkpoint opens the new-land screen; the land is unlocked only when the screen
// closes, so a run that ends first finds it locked again, coin marker and all.
TEST_F(CheckpointAndGateTest, ALandIsUnlockedOnlyWhenItsNewLandScreenCloses) {
    testsupport::TempDir data;
    const std::string second = LandID(Climb, 1), third = LandID(Climb, 2); // second's top is third's start
    {
        PlayerPrefs::Install(SqlitePreferenceStore::Open(data.Path()));
        Begin();
        GoTo(second);
        CheckPointC& checkpoint = On<CheckPointC>(second, "CheckPoint");
        EXPECT_TRUE(checkpoint.coin->ActiveSelf());
        PlaceAt(checkpoint.transform());
        Run(6); // 0.1 s
        EXPECT_EQ(events.front(), "reach_land:" + third);
        EXPECT_TRUE(checkpoint.checkPointModel->ActiveSelf());
        EXPECT_FALSE(IsOpen("NewLandGUIC"));
        Run(12);
        EXPECT_TRUE(IsOpen("NewLandGUIC"));
        EXPECT_FALSE(Lands()->GetLand(third)->Data()->IsUnlocked());
        Run(2);
    }
    RestartOn(data.Path());
    Subscribe();
    ASSERT_TRUE(RunUntilInitialised());
    Run(70);
    ASSERT_EQ(Lands()->StandingLand()->ID, second);
    CheckPointC& checkpoint = On<CheckPointC>(second, "CheckPoint");
    EXPECT_TRUE(checkpoint.coin->ActiveSelf()) << "still locked on the next run";
    EXPECT_FALSE(checkpoint.checkPointModel->ActiveSelf());
    const int coins = DataManagerC::Ins()->Coin();
    PlaceAt(checkpoint.transform());
    Run(30);
    ASSERT_TRUE(IsOpen("NewLandGUIC"));
    LandDataC& reached = *Lands()->GetLand(third)->Data();
    EXPECT_EQ(DataManagerC::Ins()->Coin(), coins + reached.CoinReward) << "the new land's reward";
    events.clear();
    KeloExtension::GUI::GUIController::Ins()->Close("NewLandGUIC");
    Step(); // the interstitial asked for on closing answers a frame later when none is shown
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "unlock_land:id=" + third + ":selected_world_id=");
    EXPECT_TRUE(reached.IsUnlocked());
}

// The new-land screen at the top of a land names the land the player has reached, whose start
// is that top, and the world's last land, whose top is the world's goal, names itself.
TEST_F(CheckpointAndGateTest, EachTopNamesTheLandItReaches) {
    Begin();
    const WorldDatasC& world = World(Climb);
    for (size_t land = 0; land < world.Datas.size(); ++land) {
        const std::string id = LandID(Climb, land);
        SCOPED_TRACE(id);
        const bool last = land + 1 == world.Datas.size();
        LandDataC& reached = *world.Datas[last ? land : land + 1];
        reached.Lock();
        GoTo(id);
        CheckPointC& checkpoint = On<CheckPointC>(id, "CheckPoint");
        EXPECT_EQ(checkpoint.landData, &reached);
        if (!last) {
            const Vector3 start = Lands()->GetLand(reached.ID)->PlayerStartPosition().Position();
            EXPECT_LT(math::Distance(checkpoint.transform().Position(), start), 4.0f) << "the checkpoint stands where the next land starts";
        }
        PlaceAt(checkpoint.transform());
        Run(30);
        ASSERT_TRUE(IsOpen("NewLandGUIC"));
        auto* screen = static_cast<NewLandGUIC*>(KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["NewLandGUIC"].Get());
        EXPECT_EQ(screen->nameText->text(), reached.Name);
        KeloExtension::GUI::GUIController::Ins()->Close("NewLandGUIC");
        Run(60);
        EXPECT_TRUE(reached.IsUnlocked());
    }
}

TEST_F(CheckpointAndGateTest, ReachingTheCheckpointOfAnUnlockedLandOnlyLogsAndPlaysItsEffect) {
    Begin();
    const std::string first = LandID(Hub, 0);
    ASSERT_TRUE(Lands()->StandingLand()->IsUnlocked());
    CheckPointC& checkpoint = On<CheckPointC>(first, "CheckPoint");
    PlaceAt(checkpoint.transform());
    Run(5);
    EXPECT_TRUE(checkpoint.particle->IsPlaying());
    Run(60);
    EXPECT_FALSE(IsOpen("NewLandGUIC"));
    EXPECT_EQ(events, std::vector<std::string>{"reach_land:" + first});
}

TEST_F(CheckpointAndGateTest, PortalsLeadToTheNextWorldsStartAndBackToThePreviousWorldsTop) {
    Begin();
    const std::string lastOfFirst = LandID(Climb, World(Climb).Datas.size() - 1);
    GoTo(lastOfFirst);
    PortalGateC& next = On<PortalGateC>(lastOfFirst, "Portal");
    EXPECT_EQ(On<TextMesh>(lastOfFirst, "Title").Text(), "NEXT WORLD");
    PlaceAt(next.transform());
    Run(60 * 5);
    EXPECT_EQ(Lands()->currentWorld, &World(Climb + 1));
    EXPECT_LT(DistanceToStart(*Lands()->firstLand()), 0.3f);

    const std::string firstOfSecond = LandID(Climb + 1, 0);
    EXPECT_EQ(On<TextMesh>(firstOfSecond, "Title").Text(), "PREVIOUS WORLD");
    PlaceAt(Part(firstOfSecond, "Portal"));
    Run(60 * 5);
    EXPECT_EQ(Lands()->currentWorld, &World(Climb));
    EXPECT_LT(math::Distance(Player()->transform().Position(), Lands()->lastLand()->EndPoint().Position()), 0.3f);
    EXPECT_EQ(Worlds().SelectedWorldID(), "") << "portals select nothing";
    EXPECT_TRUE(events.empty() || events.front().rfind("select_land", 0) != 0);
}

// The hub has a gate to every climbing world; walking through the second world's gate selects it.
TEST_F(CheckpointAndGateTest, AWorldGateSelectsItsWorldAndStartsItFromTheFirstLand) {
    Begin();
    const std::string hub = LandID(Hub, 0);
    ASSERT_EQ(Lands()->StandingLand()->ID, hub) << "a fresh game starts in the hub";
    std::vector<SelectWorldGateC*> gates = Lands()->GetLand(hub)->gameObject().GetComponentsInChildren<SelectWorldGateC>();
    ASSERT_EQ(gates.size(), Worlds().Datas.size() - 1);
    WorldDatasC& destination = World(Climb + 1);
    auto gate = std::find_if(gates.begin(), gates.end(), [&](SelectWorldGateC* g) { return g->destinationWorld == &destination; });
    ASSERT_NE(gate, gates.end());
    events.clear();
    PlaceAt((*gate)->transform());
    Run(60 * 5);
    EXPECT_EQ(events.front(), "select_land:" + destination.ID);
    EXPECT_EQ(Worlds().SelectedWorldID(), destination.ID);
    EXPECT_EQ(Lands()->currentWorld, &destination);
    EXPECT_LT(DistanceToStart(*Lands()->firstLand()), 0.3f);
}

TEST_F(CheckpointAndGateTest, TheGoalPlaysOnceAndHidesItsGuide) {
    Begin();
    const size_t top = Worlds().Datas.size() - 1;
    const std::string last = LandID(top, World(top).Datas.size() - 1);
    GoTo(last);
    DestinationC& goal = On<DestinationC>(last, "Goal");
    PlaceAt(goal.transform());
    Run(5);
    EXPECT_FALSE(goal.guide->ActiveSelf());
    EXPECT_TRUE(goal.reachParticle->IsPlaying());
    EXPECT_FALSE(goal._collider->Enabled());
}

// Reaching the top of the course, at the last land's checkpoint and goal beside it, logs
// "course_complete" with the climb's time and the number of worlds; once the last land's reward
// is closed the end-of-course screen shows the time and height, and its replay button takes the
// player back to the very first land.
TEST_F(CheckpointAndGateTest, TheTopOfTheCourseEndsItAndReplayStartsItOver) {
    Begin();
    const size_t top = Worlds().Datas.size() - 1;
    const std::string last = LandID(top, World(top).Datas.size() - 1);
    GoTo(last);
    events.clear();
    PlaceAt(On<CheckPointC>(last, "CheckPoint").transform());
    Run(30);
    ASSERT_TRUE(IsOpen("NewLandGUIC")) << "the last land's reward comes first";
    EXPECT_FALSE(IsOpen("CompleteGameGUIC"));
    const auto logged = std::find_if(events.begin(), events.end(),
                                     [](const std::string& e) { return e.rfind("course_complete:", 0) == 0; });
    ASSERT_NE(logged, events.end()) << "reaching the checkpoint reaches the goal beside it";
    const float playTime = GameplayManagerC::Ins()->PlayTime();
    int seconds = -1, worlds = -1;
    ASSERT_EQ(std::sscanf(logged->c_str(), "course_complete:seconds=%d:world_count=%d", &seconds, &worlds), 2) << *logged;
    EXPECT_NEAR(seconds, playTime, 1.0f);
    EXPECT_EQ(worlds, static_cast<int>(Worlds().Datas.size()));

    KeloExtension::GUI::GUIController::Ins()->Close("NewLandGUIC");
    Run(60);
    ASSERT_TRUE(IsOpen("CompleteGameGUIC"));
    auto* complete = static_cast<CompleteGameGUIC*>(KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["CompleteGameGUIC"].Get());
    EXPECT_EQ(complete->timeText->text(), "Total time: " + KeloExtension::DateTimeExtension::ToMinuteFormat(playTime));
    const int height = static_cast<int>(Player()->transform().Position().y);
    EXPECT_GT(height, 100);
    EXPECT_EQ(complete->heightText->text(), "Height: " + std::to_string(height) + "m");
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the game waits behind the screen";

    complete->replayButton->onClick.Invoke(); // as a tap on the button
    for (int i = 0; i < 60 * 20 && Lands()->currentWorld != Worlds().Datas.front(); ++i) Step();
    Run(60 * 3);
    EXPECT_FALSE(IsOpen("CompleteGameGUIC"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Lands()->StandingLand()->ID, Worlds().FirstLand()->ID);
    EXPECT_LT(DistanceToStart(*Lands()->GetLand(Worlds().FirstLand()->ID)), 0.5f);
}

// Falling into the hole beside a lower land sends the player to the start of the world, logs
// the fall before the go-back check, and offers the highest land.
TEST_F(CheckpointAndGateTest, AHoleSendsThePlayerToTheWorldsStartAndOffersTheWayBack) {
    Begin();
    const std::string withHole = LandID(Climb, 1), highest = LandID(Climb, 2);
    GoTo(highest);
    PlaceAt(Lands()->GetLand(withHole)->PlayerStartPosition()); // walked back down
    Run(5);
    ASSERT_EQ(Lands()->StandingLand()->ID, withHole);
    ASSERT_EQ(Lands()->HighestLand()->ID, highest);
    events.clear();
    PlaceAt(Part(withHole, "Hole"), {0, 3.5f, 0}); // just above the hole's volume
    for (int i = 0; i < 120 && events.empty(); ++i) Step();
    Run(2);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "fall_into_hole");
    EXPECT_EQ(events[1], "dead_fall:" + highest);
    EXPECT_LT(DistanceToStart(*Lands()->firstLand()), 0.5f);
    Run(65);
    EXPECT_TRUE(IsOpen("GoBackGUIC"));
}

// The road of one fall: a hard landing on a lower land, the offer a second later, and taking it
// puts the player back at the start of the highest land reached.
TEST_F(CheckpointAndGateTest, AHardLandingBelowTheHighestLandOffersTheWayBackUp) {
    Begin();
    const std::string first = LandID(Climb, 0), highest = LandID(Climb, 2);
    GoTo(highest);
    PlaceAt(Lands()->GetLand(first)->PlayerStartPosition(), {0, 12, 0}); // well over a hard landing's height
    for (int i = 0; i < 180 && !IsOpen("GoBackGUIC"); ++i) Step();
    ASSERT_TRUE(IsOpen("GoBackGUIC"));
    EXPECT_EQ(events.front(), "dead_fall:" + highest);
    EXPECT_EQ(Lands()->StandingLand()->ID, first);

    Transform* back = KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs["GoBackGUIC"]->transform().Find("Panel/Back");
    ASSERT_NE(back, nullptr);
    back->gameObject().GetComponent<Button>()->onClick.Invoke(); // as a tap on the button
    Run(30); // the interstitial, then the screen's hide animation
    EXPECT_FALSE(IsOpen("GoBackGUIC"));
    EXPECT_EQ(events.back(), "go_back:" + highest);
    EXPECT_LT(DistanceToStart(*Lands()->GetLand(highest)), 0.3f);
    EXPECT_EQ(Lands()->StandingLand()->ID, highest);
}

// The first new land's screen closes quietly; the second one's closing offers the rating, unless
// the remote value "use_rate" says not to.
TEST_F(CheckpointAndGateTest, TheSecondNewLandOffersTheRatingWhenTheRemoteValueAllows) {
    struct Case {
        const char* story;
        const char* remoteDocument; // remote_config.json in the data folder; none: no answer
        bool offered;
    };
    const Case cases[] = {
        {"no remote answer: the built-in value", nullptr, true},
        {"the server turns the rating off", R"({"use_rate": "false"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        testsupport::TempDir data;
        if (c.remoteDocument) std::ofstream(data.Path() / engine::RemoteConfig::FileName) << c.remoteDocument;
        const std::string previousDataDir = engine::AppPaths::DataDir();
        engine::AppPaths::SetDataDir(data.Path().string());
        ResetEngine();
        SetUp();
        Begin();
        for (size_t land = 1; land <= 2; ++land) {
            const std::string id = LandID(Climb, land);
            GoTo(id);
            PlaceAt(On<CheckPointC>(id, "CheckPoint").transform());
            Run(30);
            ASSERT_TRUE(IsOpen("NewLandGUIC")) << id;
            KeloExtension::GUI::GUIController::Ins()->Close("NewLandGUIC");
            Run(30);
            EXPECT_EQ(IsOpen("RateGUI"), c.offered && land == 2) << id;
            EXPECT_EQ(DataManagerC::Ins()->LandUnlockCount(), static_cast<int>(land));
        }
        engine::AppPaths::SetDataDir(previousDataDir);
    }
}
