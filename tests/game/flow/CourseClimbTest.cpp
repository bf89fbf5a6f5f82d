#include "engine/input/Input.h"
#include "game/data/DataManagerC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/level/WatchAdsTriggerC.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The hub is stored first; the climbing worlds follow it.
constexpr size_t FirstClimbingWorld = 1;

class CourseClimbTest : public testsupport::GameSceneFixture {
protected:
    static void GoTo(const std::string& landID) {
        Lands()->Go(landID);
        Run(60 * 5);
        ASSERT_EQ(Lands()->StandingLand()->ID, landID);
    }
};

} // namespace

// The first land of the first climbing world can be climbed as a player would: hold forward and
// keep jumping, and its steps and spring lead straight onto the next land; each screen that pops
// up on the way is closed on sight.
TEST_F(CourseClimbTest, HoldingForwardAndJumpingClimbsTheFirstLandOntoTheNext) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Run(70);
    WorldDatasC& world = *Worlds().Datas[FirstClimbingWorld];
    GoTo(world.Datas[0]->ID);
    Input::InjectKey(Key::W, true);
    for (int i = 0; i < 60 * 40 && Lands()->StandingLand()->ID != world.Datas[1]->ID; ++i) {
        Input::InjectKey(Key::Space, i % 30 == 0);
        Step();
        for (const char* offer : {"NewLandGUIC", "GiftGUIC"})
            if (IsOpen(offer)) KeloExtension::GUI::GUIController::Ins()->Close(offer);
    }
    Input::InjectKey(Key::W, false);
    EXPECT_EQ(Lands()->StandingLand()->ID, world.Datas[1]->ID)
        << "stuck at " << Player()->transform().Position().y << " m on " << Lands()->StandingLand()->ID;
}

// The course's spring pads launch the player onto the deck above, and a platform shuttling along
// its curved route carries the player along.
TEST_F(CourseClimbTest, ASpringLaunchesThePlayerAndAShuttleCarriesIt) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    WorldDatasC& world = *Worlds().Datas[FirstClimbingWorld];
    GoTo(world.Datas[0]->ID);
    Transform* spring = Lands()->GetLand(world.Datas[0]->ID)->transform().FindInDescendants("Spring1");
    ASSERT_NE(spring, nullptr);
    Player()->SetPosition(spring->Position() + Vector3(0, 0.3f, 0), Quaternion(1, 0, 0, 0));
    float top = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        top = std::max(top, Player()->transform().Position().y - spring->Position().y);
    }
    EXPECT_GT(top, 3.0f);

    Transform* shuttle = nullptr;
    for (auto& land : Lands()->lands)
        if (!shuttle) shuttle = land->transform().FindInDescendants("Mover1");
    ASSERT_NE(shuttle, nullptr) << "a shuttle in the first climbing world";
    Player()->SetPosition(shuttle->Position() + Vector3(0, 0.3f, 0), Quaternion(1, 0, 0, 0));
    Run(10);
    const Vector3 start = Player()->transform().Position();
    float farthest = 0;
    for (int i = 0; i < 120; ++i) { // it may be turning back at one end when the player lands
        Step();
        farthest = std::max(farthest, math::Distance(Player()->transform().Position(), start));
    }
    EXPECT_GT(farthest, 1.0f) << "carried along the shuttle's path";
    EXPECT_LT(math::Distance(Player()->transform().Position(), shuttle->Position()), 1.5f) << "still on it";
}

// A watch-ad pad on the course pays its coins once its rewarded advert has been watched.
TEST_F(CourseClimbTest, AWatchAdPadOnTheCoursePaysItsCoinsForAWatchedAdvert) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    WorldDatasC& world = *Worlds().Datas[FirstClimbingWorld];
    WatchAdsTriggerC* pad = nullptr;
    for (LandDataC* land : world.Datas) {
        GoTo(land->ID);
        if ((pad = Lands()->GetLand(land->ID)->gameObject().GetComponentInChildren<WatchAdsTriggerC>())) break;
    }
    ASSERT_NE(pad, nullptr) << "a pad in the first climbing world";
    ASSERT_GT(pad->coinReward, 0);
    const int coins = DataManagerC::Ins()->Coin();
    Player()->SetPosition(pad->transform().Position() + Vector3(0, 0.1f, 0), Quaternion(1, 0, 0, 0));
    Run(60 * 2); // the button goes down, the advert plays to its end
    EXPECT_EQ(DataManagerC::Ins()->Coin(), coins + pad->coinReward);
}
