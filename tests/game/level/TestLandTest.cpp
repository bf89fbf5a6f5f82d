#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/level/MovingPieceRule.h"
#include "game/player/PlayerC.h"
#include "support/ShippedContentFixture.h"
#include "support/TestLandScene.h"

using namespace engine;

namespace {

class TestLandTest : public testsupport::ShippedContentFixture {
protected:
    static void Touch(int finger, TouchAction action, Vector2 at) {
        Input::InjectTouch(finger, action, at);
        Step();
    }
    // Where a control of the play screen is on the screen.
    static Vector2 Control(const testsupport::TestLandScene& land, const char* path) {
        return land.controls->transform().Find(path)->gameObject().GetComponent<RectTransform>()->PivotScreenPosition();
    }
};

} // namespace

// A finger on the screen, as a player would: down on the joystick area, drag up, let go; then a
// tap on the jump button.
TEST_F(TestLandTest, AFingerWalksThePlayerAndTapsJump) {
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    ASSERT_TRUE(land.player && land.controls);
    Run(30);
    Vector3 start = land.player->transform().Position();

    Touch(0, TouchAction::Down, {180, 300});
    for (int i = 1; i <= 5; ++i) Touch(0, TouchAction::Move, {180, 300.0f + 40.0f * static_cast<float>(i)});
    Run(40);
    Touch(0, TouchAction::Up, {180, 500});
    Vector3 walked = land.player->transform().Position();
    EXPECT_GT(walked.z - start.z, 2.0f); // forward, away from the camera
    EXPECT_NEAR(walked.x, start.x, 0.3f);
    Run(10);

    float ground = land.player->transform().Position().y;
    const Vector2 jump = Control(land, "NormalControls/Jump");
    Touch(1, TouchAction::Down, jump);
    Touch(1, TouchAction::Up, jump);
    float top = ground;
    for (int i = 0; i < 30; ++i) {
        Step();
        top = std::max(top, land.player->transform().Position().y);
    }
    EXPECT_GT(top - ground, 0.8f);
}

// Walking straight at the ledge wall from the start grabs its top and climbs onto it.
TEST_F(TestLandTest, WalkingIntoTheLedgeWallClimbsOntoIt) {
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    ASSERT_TRUE(land.player);
    Run(30);
    Touch(0, TouchAction::Down, {180, 300});
    Touch(0, TouchAction::Move, {180, 500});
    bool climbed = false;
    for (int i = 0; i < 240 && !climbed; ++i) {
        Step();
        climbed = land.player->IsClimbing();
    }
    Touch(0, TouchAction::Up, {180, 500});
    ASSERT_TRUE(climbed);
    Run(120);
    Vector3 at = land.player->transform().Position();
    EXPECT_FALSE(land.player->IsClimbing());
    EXPECT_NEAR(at.y, 2.0f, 0.1f); // on the ledge's top
    EXPECT_GT(at.z, 6.0f);
}

TEST_F(TestLandTest, EveryMovingPieceCarriesThePlayer) {
    testsupport::LoadTestLand();
    for (engine::GameObject* root : engine::Scene::Active().RootObjects())
        EXPECT_TRUE(PiecesWithoutMovingZone(*root).empty()) << root->Name();
}
