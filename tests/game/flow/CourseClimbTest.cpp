#include "engine/input/Input.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"

using namespace engine;

namespace {

class CourseClimbTest : public testsupport::GameSceneFixture {};

} // namespace

// The shipped first world can be climbed as a player would: hold forward and keep jumping, and
// the stairs of each land lead onto the next one; each new land's screen is closed on sight.
TEST_F(CourseClimbTest, HoldingForwardAndJumpingClimbsOntoTheNextLands) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Run(70);
    WorldDatasC& world = *Worlds().Datas.front();
    Input::InjectKey(Key::W, true);
    for (int i = 0; i < 60 * 40 && Lands()->StandingLand()->ID != world.Datas.back()->ID; ++i) {
        Input::InjectKey(Key::Space, i % 30 == 0);
        Step();
        if (IsOpen("NewLandGUIC")) KeloExtension::GUI::GUIController::Ins()->Close("NewLandGUIC");
    }
    Input::InjectKey(Key::W, false);
    EXPECT_EQ(Lands()->StandingLand()->ID, world.Datas.back()->ID)
        << "stuck at " << Player()->transform().Position().y << " m on " << Lands()->StandingLand()->ID;
}
