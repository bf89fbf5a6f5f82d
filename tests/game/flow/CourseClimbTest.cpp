#include "engine/input/Input.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class CourseClimbTest : public testsupport::GameSceneFixture {};

} // namespace

// The shipped first world can be climbed as a player would: hold forward and keep jumping, and
// the stairs of each land lead onto the next one; each screen that pops up on the way is closed on sight.
TEST_F(CourseClimbTest, HoldingForwardAndJumpingClimbsOntoTheNextLands) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Run(70);
    WorldDatasC& world = *Worlds().Datas.front();
    Input::InjectKey(Key::W, true);
    for (int i = 0; i < 60 * 40 && Lands()->StandingLand()->ID != world.Datas.back()->ID; ++i) {
        Input::InjectKey(Key::Space, i % 30 == 0);
        Step();
        for (const char* offer : {"NewLandGUIC", "GiftGUIC"})
            if (IsOpen(offer)) KeloExtension::GUI::GUIController::Ins()->Close(offer);
    }
    Input::InjectKey(Key::W, false);
    EXPECT_EQ(Lands()->StandingLand()->ID, world.Datas.back()->ID)
        << "stuck at " << Player()->transform().Position().y << " m on " << Lands()->StandingLand()->ID;
}

// The controller's test land is a land of the last world: its spring pad launches the player
// and its shuttle carries the player along.
TEST_F(CourseClimbTest, TheTestLandIsTheLastWorldsLand) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Lands()->Go("test_land");
    Run(60 * 5);
    ASSERT_EQ(Lands()->currentWorld, Worlds().Datas.back());
    Transform& land = Lands()->GetLand("test_land")->transform();

    Transform* spring = land.FindInDescendants("Spring");
    ASSERT_NE(spring, nullptr);
    Player()->SetPosition(spring->Position() + Vector3(0, 0.3f, 0), Quaternion(1, 0, 0, 0));
    float top = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        top = std::max(top, Player()->transform().Position().y - spring->Position().y);
    }
    EXPECT_GT(top, 3.0f);

    Transform* shuttle = land.FindInDescendants("Shuttle");
    ASSERT_NE(shuttle, nullptr);
    Player()->SetPosition(shuttle->Position() + Vector3(0, 0.3f, 0), Quaternion(1, 0, 0, 0));
    Run(10);
    const float startZ = Player()->transform().Position().z;
    Run(60);
    EXPECT_GT(std::abs(Player()->transform().Position().z - startZ), 1.0f) << "carried along the shuttle's path";
}
