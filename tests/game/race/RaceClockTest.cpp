// Racing one's own best on the shipped course: the autopilot climbs the first climbing land as a
// player would, the clock times it on game time, the best time and its ghost are kept, and the
// ghost of the best climb replays it beside the player on the next try.
#include "engine/core/GameObject.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/LandDataC.h"
#include "game/data/SavedKeys.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/PersonalBests.h"
#include "game/race/RaceClockC.h"
#include "game/race/RaceTime.h"
#include "game/screens/SettingGUIC.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// The hub is stored first; the climbing worlds follow it.
constexpr size_t FirstClimbingWorld = 1;

class RaceClockTest : public testsupport::GameSceneFixture {
protected:
    static RaceClockC& Clock() { return *RaceClockC::Ins(); }
    static GhostRunnerC& Ghost() { return *Clock().ghost; }
    static LandDataC& FirstClimbingLand() { return *Worlds().Datas[FirstClimbingWorld]->Datas.front(); }

    // Sends the player to the start of `land` and waits until it stands there, let go.
    static void GoToStart(const LandDataC& land) {
        Lands()->Go(land.ID);
        for (int i = 0; i < 600 && !(Player()->IsActivated() && Lands()->StandingLand() == &land); ++i) Step();
        Run(10);
        ASSERT_EQ(Lands()->StandingLand(), &land);
        ASSERT_LT(DistanceToStart(*Lands()->GetLand(land.ID)), RaceClockC::StartRadius);
    }

    // The autopilot climbs `land` from its start to its checkpoint; with `stallSeconds`, the
    // player stands still that long once the clock has run fourteen seconds (past the land's
    // lift, whose wait would swallow the delay). `eachFrame` runs after
    // every frame of the timed climb with the clock's time.
    static void Climb(const LandDataC& land, float stallSeconds = 0, const std::function<void(float)>& eachFrame = {}) {
        ASSERT_NO_FATAL_FAILURE(GoToStart(land));
        auto* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
        pilot->onlyLand = land.ID;
        const int before = finishes;
        int stalled = 0;
        for (int i = 0; i < 60 * 90 && finishes == before; ++i) {
            const bool stall = stallSeconds > 0 && Clock().IsTimingLand() && Clock().LandTime() >= 14 &&
                               stalled < static_cast<int>(stallSeconds * 60);
            if (stall) ++stalled;
            if (pilot->Enabled() == stall) pilot->SetEnabled(!stall);
            Step();
            if (eachFrame && Clock().TimedLand() == &land) eachFrame(Clock().LandTime());
        }
        Destroy(&pilot->gameObject());
        Step();
        ASSERT_GT(finishes, before) << "the climb of " << land.ID << " was not timed to its checkpoint";
        ASSERT_EQ(Clock().LastResult(RaceScope::Land)->id, land.ID);
    }

    void SetUp() override {
        GameSceneFixture::SetUp();
        finishes = 0;
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        finishToken = RaceClockC::OnFinished.Subscribe([](const RaceResult& r) { finishes += r.scope == RaceScope::Land; });
    }

    static inline int finishes = 0;
    EventToken finishToken;
};

} // namespace

// A land climbed three times keeps the fastest time and the ghost of that climb: a slow first
// climb is the best until a faster one replaces it, and a slow third climb changes nothing. The
// ghost of the best climb replays it on the next try within a few centimetres of where the
// player was at each moment.
TEST_F(RaceClockTest, ALandClimbedAgainKeepsTheFasterTimeAndItsGhost) {
    LandDataC& land = FirstClimbingLand();
    std::vector<Vector3> slowPath;
    ASSERT_NO_FATAL_FAILURE(Climb(land, 6, [&](float) { slowPath.push_back(Player()->Graphic()->transform().Position()); }));
    const RaceResult slow = *Clock().LastResult(RaceScope::Land);
    EXPECT_TRUE(slow.newBest);
    EXPECT_FALSE(slow.previousBest);
    const std::string slowGhost = PlayerPrefs::GetString(SavedKeys::GhostBestPrefix + land.ID);
    ASSERT_FALSE(slowGhost.empty());
    EXPECT_LT(slowGhost.size() * 3 / 4, 10'000u) << "a land's ghost is packed small";

    // The second climb races the first one's ghost, frame by frame.
    float worst = 0;
    size_t frame = 0, shown = 0;
    ASSERT_NO_FATAL_FAILURE(Climb(land, 0, [&](float) {
        if (frame < slowPath.size() && Ghost().IsShown()) {
            EXPECT_EQ(Ghost().Kind(), GhostKind::Best);
            worst = std::max(worst, math::Distance(Ghost().transform().Position(), slowPath[frame]));
            ++shown;
        }
        ++frame;
    }));
    EXPECT_GT(shown, slowPath.size() / 2) << "the ghost ran beside the player";
    EXPECT_LT(worst, 0.05f) << "the ghost follows the recorded climb within a few centimetres";
    const RaceResult fast = *Clock().LastResult(RaceScope::Land);
    EXPECT_LT(fast.seconds, slow.seconds - 2.5f);
    EXPECT_TRUE(fast.newBest);
    EXPECT_EQ(fast.previousBest, slow.seconds);
    ASSERT_LT(*fast.Split(), 0) << "ahead of the best";
    const std::string fastGhost = PlayerPrefs::GetString(SavedKeys::GhostBestPrefix + land.ID);
    EXPECT_NE(fastGhost, slowGhost);

    ASSERT_NO_FATAL_FAILURE(Climb(land, 6));
    const RaceResult again = *Clock().LastResult(RaceScope::Land);
    EXPECT_FALSE(again.newBest);
    EXPECT_GT(*again.Split(), 0) << "behind the best";
    EXPECT_EQ(PersonalBests::Get(RaceScope::Land, land.ID)->seconds, fast.seconds);
    EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::GhostBestPrefix + land.ID), fastGhost);
}

// The clocks are on game time: while a pausing screen is open, neither the land's, the world's
// nor the course's time moves, and the ghost stands still; they go on once it is closed.
TEST_F(RaceClockTest, TheClocksStandStillWhileTheGameIsPaused) {
    LandDataC& land = FirstClimbingLand();
    ASSERT_NO_FATAL_FAILURE(Climb(land));
    ASSERT_NO_FATAL_FAILURE(GoToStart(land));
    auto* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    pilot->onlyLand = land.ID;
    for (int i = 0; i < 60 * 10 && Clock().LandTime() < 3; ++i) Step();
    ASSERT_TRUE(Clock().IsTimingLand() && Clock().IsTimingWorld() && Clock().IsTimingCourse());
    ASSERT_TRUE(Ghost().IsShown());
    pilot->SetEnabled(false); // it would close the screen at once, as it closes every pop-up
    auto* settings = KeloExtension::GUI::GUIController::Ins()->Open<SettingGUIC>();
    ASSERT_NE(settings, nullptr);
    Step();
    const float landTime = Clock().LandTime(), worldTime = Clock().WorldTime(), courseTime = Clock().CourseTime();
    const Vector3 ghostAt = Ghost().transform().Position();
    Run(60 * 5);
    EXPECT_EQ(Clock().LandTime(), landTime);
    EXPECT_EQ(Clock().WorldTime(), worldTime);
    EXPECT_EQ(Clock().CourseTime(), courseTime);
    EXPECT_EQ(Ghost().transform().Position(), ghostAt);
    settings->Close();
    Run(60);
    EXPECT_NEAR(Clock().LandTime(), landTime + 1, 0.1f);
    EXPECT_NEAR(Clock().CourseTime(), courseTime + 1, 0.1f);
    EXPECT_NE(Ghost().transform().Position(), ghostAt);
}

// Sent ahead of the next land due (from the map, say), the world and the course are no longer
// climbed whole: their clocks stop untimed and nothing of them is kept.
TEST_F(RaceClockTest, SkippingAheadEndsTheWorldAndCourseClimbsUntimed) {
    WorldDatasC& world = *Worlds().Datas[FirstClimbingWorld];
    ASSERT_NO_FATAL_FAILURE(Climb(*world.Datas[0]));
    ASSERT_TRUE(Clock().IsTimingWorld() && Clock().IsTimingCourse());
    ASSERT_NO_FATAL_FAILURE(GoToStart(*world.Datas[1])) << "the next land due is fine";
    EXPECT_TRUE(Clock().IsTimingWorld() && Clock().IsTimingCourse());
    ASSERT_NO_FATAL_FAILURE(GoToStart(*world.Datas[4]));
    EXPECT_FALSE(Clock().IsTimingWorld());
    EXPECT_FALSE(Clock().IsTimingCourse());
    Step();
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedKeys::RaceCourseTime));
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedKeys::RaceWorldId));
}

// The course climbed over two sessions is timed whole: the first world in one, the rest after a
// restart on the same saved progress. The end of the course shows that whole time, longer than
// the second session's play time, as the new best.
TEST_F(RaceClockTest, ACourseClimbedOverTwoSessionsIsTimedWholeAtItsEnd) {
    testsupport::TempDir data;
    auto restart = [&] {
        RestartOn(data.Path());
        ASSERT_TRUE(RunUntilInitialised());
        finishToken = RaceClockC::OnFinished.Subscribe([](const RaceResult& r) { finishes += r.scope == RaceScope::Land; });
    };
    ASSERT_NO_FATAL_FAILURE(restart());
    WorldDatasC& world = *Worlds().Datas[FirstClimbingWorld];
    ASSERT_NO_FATAL_FAILURE(GoToStart(*world.Datas[0]));
    auto* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    pilot->onlyThisWorld = true;
    for (int i = 0; i < 60 * 600 && pilot->CurrentState() != AutopilotC::State::Climbed; ++i) Step();
    ASSERT_EQ(pilot->CurrentState(), AutopilotC::State::Climbed) << pilot->GiveUpReason();
    Run(60 * 3); // the last land's screen is tapped away
    ASSERT_EQ(Clock().LastResult(RaceScope::World)->id, world.ID);
    ASSERT_TRUE(Clock().IsTimingCourse());
    const float firstSession = Clock().CourseTime();
    const std::string worldID = world.ID; // the catalogue is read again after the restart

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_TRUE(Clock().IsTimingCourse());
    EXPECT_GE(Clock().CourseTime(), firstSession);
    EXPECT_LT(Clock().CourseTime(), firstSession + 1) << "it goes on from where the last session left it";
    EXPECT_TRUE(PersonalBests::Get(RaceScope::World, worldID)) << "the world's best is kept";
    pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    for (int i = 0; i < 60 * 1200 && !IsOpen("CompleteGameGUIC"); ++i) Step();
    ASSERT_TRUE(IsOpen("CompleteGameGUIC")) << pilot->GiveUpReason();
    const std::optional<RaceResult>& course = Clock().LastResult(RaceScope::Course);
    ASSERT_TRUE(course);
    EXPECT_TRUE(course->newBest);
    EXPECT_GT(course->seconds, firstSession + 60);
    EXPECT_GT(course->seconds, GameplayManagerC::Ins()->PlayTime()) << "more than this session's play";
    auto& screen = *KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs.at("CompleteGameGUIC");
    EXPECT_EQ(screen.transform().Find("Panel/Time")->gameObject().GetComponent<Text>()->text(),
              "Course time: " + RaceTime::Text(course->seconds));
    EXPECT_EQ(screen.transform().Find("Panel/Best")->gameObject().GetComponent<Text>()->text(), "NEW BEST!");
    EXPECT_EQ(PersonalBests::Get(RaceScope::Course, "")->seconds, course->seconds);

    // The picture, to look at.
    Destroy(&pilot->gameObject());
    testsupport::OffscreenRenderer offscreen;
    ASSERT_NO_FATAL_FAILURE(offscreen.Open(720, 1280));
    Run(30); // the screen's show animation
    testsupport::ScreenShots shots{offscreen};
    ASSERT_NO_FATAL_FAILURE(shots.Save("CompleteGameGUIC_course"));
    shots.ExpectVisible(screen, {"Panel/Time", "Panel/Best", "Panel/Height"}, 0.008f);
    offscreen.Close();
}
