/*
 * Draws the test land and judges the picture by a few sampled pixels, with no stored reference
 * image to compare against. The fixture points the engine's resources at the game's content for
 * the length of a test. The test loads the land, steps it for a while, captures once and takes
 * every pixel from that one capture, so the checks must come after it.
 */
#include "engine/assets/Resources.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestContext.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerC.h"
#include "support/TestLandScene.h"

#include <set>

namespace {

// The controls draw with the game's own sprites.
class TestLandScreenshotTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        previousFolder = engine::Resources::ContentFolder();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
    // The base class tears down first, while the game's content folder is still set. The folder is
    // static state, so the old one is put back for whatever runs next.
    void TearDown() override {
        RenderFixture::TearDown();
        engine::Resources::SetContentFolder(previousFolder);
    }
    std::string previousFolder;
};

} // namespace

// The test land drawn headless: sky at the top, ground at the bottom, the player framed by the
// follow camera, and the jump button over the scene.
TEST_F(TestLandScreenshotTest, SkyGroundPlayerAndControlsAreWhereTheyShouldBe) {
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    ASSERT_TRUE(land.player && land.camera && land.controls);
    Run(40);
    Capture();
    std::set<int> colours;
    for (int y = 0; y < Height; y += 8)
        for (int x = 0; x < Width; x += 8) {
            const rendertest::Pixel p = At(x, y);
            // Keeps the top four bits of each channel, so close shades count as one colour: (200,
            // 100, 50) gives 12, 6 and 3, packed as 0xC63.
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(colours.size(), 12u) << "the picture is not blank";
    const rendertest::Pixel sky = At(Width / 2, 2);
    EXPECT_GT(sky.b, sky.r);
    const rendertest::Pixel ground = At(10, Height - 40);
    EXPECT_GT(ground.g, ground.r + 30);
    engine::Camera* camera = land.camera->gameObject().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 body =
        camera->WorldToScreenPoint(land.player->transform().Position() + engine::Vector3(0, 1.2f, 0));
    EXPECT_NEAR(body.x, Width / 2.0f, Width * 0.15f) << "the follow camera frames the player";
    const rendertest::Pixel shirt = AtScreen(body.x, body.y);
    EXPECT_GT(shirt.r, shirt.g + 60) << "the red shirt is there";
    const engine::Vector2 button =
        land.controls->transform().Find("NormalControls/Jump")->gameObject().GetComponent<engine::RectTransform>()->PivotScreenPosition();
    // AtScreen measures y upward from the bottom, while At counts rows from the top, so
    // subtracting 12 moves down the button.
    const rendertest::Pixel jump = AtScreen(button.x, button.y - 12); // below the label
    EXPECT_GT(jump.r, 150);
    EXPECT_GT(jump.g, 120);
    EXPECT_LT(jump.b, 120) << "the amber jump button is drawn over the ground";
}
