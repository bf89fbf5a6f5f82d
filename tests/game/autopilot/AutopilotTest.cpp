#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineBatch.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/autopilot/AutopilotC.h"
#include "game/autopilot/RouteHintC.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/CheckPointC.h"
#include "game/flow/GameSceneFixture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float WalkingSpeed = 5; // m/s: the shipped walking speed

struct WorldCase {
    std::string world; // resource path of the world record
    int framesPerSecond = 60;
};

void PrintTo(const WorldCase& c, std::ostream* out) { *out << c.world << " at " << c.framesPerSecond << " fps"; }

// Every world of the shipped catalogue at both frame rates, read when the tests are listed, so a
// world or land added to the catalogue is climbed without a change here.
std::vector<WorldCase> ShippedWorlds() {
    std::vector<WorldCase> cases;
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    if (auto* worlds = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds"))
        for (WorldDatasC* world : worlds->Datas)
            for (int rate : {30, 60})
                if (world) cases.push_back({world->path(), rate});
    engine::ResetEngine();
    return cases;
}

class AutopilotTest : public testsupport::GameSceneFixture {
protected:
    static bool Contains(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static AutopilotC* NewPilot() { return GameObject::Create("Autopilot")->AddComponent<AutopilotC>(); }
    // Steps until the pilot is done (climbed or given up) or `seconds` of game time have passed.
    static void RunPilot(const AutopilotC& pilot, float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds && pilot.CurrentState() != AutopilotC::State::Climbed &&
                          pilot.CurrentState() != AutopilotC::State::GaveUp;
             t += dt)
            Step(dt);
    }
    static float RouteSeconds(LandC& land) {
        const RouteHintC* route = RouteHintC::Of(land.gameObject());
        if (!route) return 0;
        float seconds = route->Length(land.gameObject(), land.PlayerStartPosition().Position()) / WalkingSpeed;
        for (const RouteWaypoint& w : route->Waypoints) seconds += w.Seconds;
        return seconds;
    }
};

class EveryLandTest : public AutopilotTest, public ::testing::WithParamInterface<WorldCase> {};

} // namespace

// The proof that every shipped land can be climbed: the autopilot, with only a player's touches,
// follows each land's route from its start to its checkpoint in at most three times the route's
// walking time, with no hard landing the route does not ask for.
TEST_P(EveryLandTest, TheAutopilotClimbsEachLandToItsCheckpointInTime) {
    const float dt = 1.0f / static_cast<float>(GetParam().framesPerSecond);
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    auto* world = Resources::Load<WorldDatasC>(GetParam().world);
    ASSERT_NE(world, nullptr);
    ASSERT_FALSE(world->Datas.empty());
    for (LandDataC* data : world->Datas) {
        SCOPED_TRACE(data->ID);
        Lands()->Go(*data);
        for (int i = 0; i < 600 && !(Lands()->currentWorld == world && Player()->IsActivated()); ++i) Step(dt);
        LandC* land = Lands()->GetLand(data->ID);
        ASSERT_TRUE(land && land->IsMine(data->ID));
        const RouteHintC* route = RouteHintC::Of(land->gameObject());
        ASSERT_NE(route, nullptr) << "a land without route hints";
        ASSERT_FALSE(route->Waypoints.empty());
        // A land's checkpoint stands on its top and opens the land reached there.
        const CheckPointC* checkpoint = land->gameObject().GetComponentInChildren<CheckPointC>();
        const float limit = 3 * RouteSeconds(*land);

        AutopilotC* pilot = NewPilot();
        pilot->onlyLand = data->ID;
        RunPilot(*pilot, limit + 5, dt);
        EXPECT_EQ(pilot->CurrentState(), AutopilotC::State::Climbed) << pilot->GiveUpReason();
        EXPECT_LE(pilot->LandTime(), limit) << "the climb took too long";
        if (checkpoint && checkpoint->landData) {
            EXPECT_TRUE(Contains(pilot->CheckpointsReached(), checkpoint->landData->ID)) << "the checkpoint was missed";
        }
        EXPECT_EQ(pilot->UnplannedHardLandings(), 0);
        Destroy(&pilot->gameObject());
        Step(dt);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLandTest, ::testing::ValuesIn(ShippedWorlds()), [](const auto& info) {
    std::string name = info.param.world.substr(info.param.world.find_last_of('/') + 1);
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name + "_" + std::to_string(info.param.framesPerSecond) + "fps";
});

// A whole world climbed from its first land saves where the player got to: the last land is the
// standing land and unlocked with every other, each newly reached land paid its coins, and a new
// start from the same data folder puts the player back on the last land. The world is the first
// of the catalogue with lands to unlock.
TEST_F(AutopilotTest, ClimbingAWorldIsSavedAndResumedOnItsLastLand) {
    testsupport::TempDir data;
    PlayerPrefs::Install(SqlitePreferenceStore::Open(data.Path()));
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    WorldDatasC* world = nullptr;
    for (WorldDatasC* w : Worlds().Datas)
        if (!world && std::any_of(w->Datas.begin(), w->Datas.end(), [](LandDataC* l) { return !l->IsUnlocked(); })) world = w;
    ASSERT_NE(world, nullptr) << "no world has a land to unlock";
    const std::string last = world->Datas.back()->ID;
    Lands()->Go(*world->Datas.front());
    for (int i = 0; i < 600 && !(Lands()->currentWorld == world && Player()->IsActivated()); ++i) Step();
    ASSERT_EQ(Lands()->currentWorld, world);
    const int startCoins = DataManagerC::Ins()->Coin();
    int newLandRewards = 0;
    for (LandDataC* land : world->Datas) newLandRewards += land->IsUnlocked() ? 0 : land->CoinReward;

    AutopilotC* pilot = NewPilot();
    pilot->onlyThisWorld = true;
    float limit = 0;
    for (auto& land : Lands()->lands) limit += 3 * RouteSeconds(*land) + 5;
    RunPilot(*pilot, limit);
    ASSERT_EQ(pilot->CurrentState(), AutopilotC::State::Climbed) << pilot->GiveUpReason();
    Run(60 * 3); // the last land's screen is tapped away
    EXPECT_FALSE(IsOpen("NewLandGUIC"));
    EXPECT_EQ(pilot->UnplannedHardLandings(), 0);
    EXPECT_EQ(Lands()->StandingLand()->ID, last);
    for (LandDataC* land : world->Datas) EXPECT_TRUE(land->IsUnlocked()) << land->ID;
    const int coins = DataManagerC::Ins()->Coin();
    EXPECT_EQ(coins, startCoins + newLandRewards);

    const std::string worldPath = world->path();
    RestartOn(data.Path());
    ASSERT_TRUE(RunUntilInitialised());
    Run(30);
    EXPECT_EQ(Lands()->StandingLand()->ID, last);
    EXPECT_LT(DistanceToStart(*Lands()->GetLand(last)), 1.0f) << "the player starts on the last land";
    EXPECT_EQ(DataManagerC::Ins()->Coin(), coins);
    for (LandDataC* land : Resources::Load<WorldDatasC>(worldPath)->Datas) EXPECT_TRUE(land->IsUnlocked()) << land->ID;
}

// Knocked back down in the middle of a land, the autopilot walks back to the last waypoint on
// the player's level and climbs on from there.
TEST_F(AutopilotTest, AfterAFallItGoesBackToAWaypointOnItsLevelAndClimbsOn) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    LandDataC& data = *Worlds().Datas[1]->Datas.front(); // the first climbing world: the hub is stored first
    Lands()->Go(data);
    Run(60 * 5);
    LandC& land = *Lands()->GetLand(data.ID);
    AutopilotC* pilot = NewPilot();
    pilot->onlyLand = data.ID;
    LogCapture log;
    // Standing up there, not in the middle of a pull-up that would carry the player back up.
    auto upThere = [&] {
        return Player()->transform().Position().y >= land.transform().Position().y + 3.5f && Player()->IsGrounded() &&
               !Player()->IsClimbing();
    };
    for (int i = 0; i < 60 * 20 && !upThere(); ++i) Step();
    ASSERT_EQ(pilot->CurrentState(), AutopilotC::State::Climbing);
    Player()->SetPosition(land.PlayerStartPosition());
    RunPilot(*pilot, 60);
    EXPECT_EQ(pilot->CurrentState(), AutopilotC::State::Climbed) << pilot->GiveUpReason();
    EXPECT_TRUE(log.Contains("autopilot: fell at waypoint")) << "the fall is noticed";
    const CheckPointC* checkpoint = land.gameObject().GetComponentInChildren<CheckPointC>();
    ASSERT_TRUE(checkpoint && checkpoint->landData);
    EXPECT_TRUE(Contains(pilot->CheckpointsReached(), checkpoint->landData->ID));
}

// A route that cannot be followed ends in one clear line: the land, the waypoint and where the
// player stands, once the retries are used up or the land's time is out.
TEST_F(AutopilotTest, AnImpossibleRouteIsGivenUpWithOneClearLine) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    LandDataC& data = *Worlds().Datas.front()->Datas.front();
    LandC& land = *Lands()->GetLand(data.ID);
    auto* route = land.gameObject().GetComponent<RouteHintC>();
    ASSERT_NE(route, nullptr);
    route->Waypoints.insert(route->Waypoints.begin() + 1, RouteWaypoint{{0, 40, 0}, RouteAction::Climb});
    AutopilotC* pilot = NewPilot();
    pilot->onlyLand = data.ID;
    LogCapture log;
    RunPilot(*pilot, 300);
    ASSERT_EQ(pilot->CurrentState(), AutopilotC::State::GaveUp);
    EXPECT_NE(pilot->GiveUpReason().find("autopilot: gave up"), std::string::npos);
    EXPECT_NE(pilot->GiveUpReason().find("waypoint 1 (Climb to"), std::string::npos) << pilot->GiveUpReason();
    EXPECT_NE(pilot->GiveUpReason().find("on land " + data.ID), std::string::npos) << pilot->GiveUpReason();
    EXPECT_TRUE(log.Contains(pilot->GiveUpReason()));
}

// With the debug drawing on, the shipped scene draws each loaded land's route through its
// waypoints, so a land's author can see the route the autopilot follows.
TEST_F(AutopilotTest, TheDebugDrawingShowsEveryLoadedLandsRoute) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Gizmos::SetEnabled(true);
    Step();
    for (auto& land : Lands()->lands) {
        const RouteHintC* route = RouteHintC::Of(land->gameObject());
        ASSERT_NE(route, nullptr);
        const Vector3 last = route->WorldPosition(land->gameObject(), route->Waypoints.size() - 1) + Vector3(0, 0.05f, 0);
        const auto& lines = Gizmos::Lines().Vertices();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const LineVertex& v) { return math::Distance(v.position, last) < 1e-3f; }))
            << "no line to the last waypoint of " << land->Data()->ID;
    }
}
