#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "support/StandInScene.h"

#include <set>

namespace {

using rendertest::Pixel;

class ScreenshotTest : public rendertest::RenderFixture {};

// The same picture through OpenGL 3.3 core and through OpenGL ES 3.0, the phone's API.
class ScreenshotOnEachApiTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The flag is set before the base set-up runs, so the graphics context is made for the API
        // under test.
        gles = GetParam();
        RenderFixture::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Api, ScreenshotOnEachApiTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OpenGLES30" : "OpenGL33"); });

TEST_P(ScreenshotOnEachApiTest, StandInSceneShowsSkyAboveGroundBelowAndThePlayerInTheMiddle) {
    const testsupport::StandInScene scene = testsupport::BuildStandInScene();
    Run(3);
    Capture();

    std::set<int> colours;
    for (int y = 0; y < Height; y += 8)
        for (int x = 0; x < Width; x += 8) {
            const Pixel p = At(x, y);
            // Each channel is cut to 16 levels and packed into 4 bits, so slight shading does not
            // count as a new colour. For example (200, 100, 50) becomes 12, 6, 3, packed as 0xC63.
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(colours.size(), 20u) << "the picture is not blank";

    for (int x = 0; x < Width; x += 20) {
        // At counts rows from the top of the picture, so row 2 is sky and row Height - 3 is
        // ground.
        const Pixel sky = At(x, 2);
        EXPECT_GT(sky.b, sky.r) << "blue sky at the top, x = " << x;
        EXPECT_GT(sky.b, 150) << "x = " << x;
        const Pixel ground = At(x, Height - 3);
        EXPECT_GT(ground.g, ground.r + 30) << "green ground at the bottom, x = " << x;
        EXPECT_GT(ground.g, ground.b + 30) << "x = " << x;
    }

    const engine::Vector3 body = scene.camera->WorldToScreenPoint(scene.player->transform().Position());
    EXPECT_NEAR(body.x, Width / 2.0f, Width * 0.1f) << "the camera frames the player in the middle";
    EXPECT_NEAR(body.y, Height / 2.0f, Height * 0.15f);
    const Pixel player = AtScreen(body.x, body.y);
    EXPECT_GT(player.r, 120);
    EXPECT_GT(player.r, player.g * 2) << "the red player is where the camera says it is";
}

TEST_F(ScreenshotTest, TheDropShadowDarkensTheGroundStraightBelowThePlayerOnly) {
    const testsupport::StandInScene scene = testsupport::BuildStandInScene();
    Run(2);
    Capture();
    const engine::Vector3 feet = scene.player->transform().Position();
    const engine::Vector3 below = scene.camera->WorldToScreenPoint({feet.x, 0, feet.z});
    // The second point is on the same ground, 1.5 units to the side, and gives the unshadowed
    // brightness to compare with.
    const engine::Vector3 aside = scene.camera->WorldToScreenPoint({feet.x + 1.5f, 0, feet.z});
    const Pixel shadowed = AtScreen(below.x, below.y), lit = AtScreen(aside.x, aside.y);
    EXPECT_LT(shadowed.Brightness(), lit.Brightness() * 0.8f);

    scene.player->GetComponent<engine::DropShadow>()->SetEnabled(false);
    // Disabling the component does not alter the picture already captured. A new frame and a new
    // capture are needed before the spot is read again, while `lit` keeps its value from the first
    // picture.
    Step();
    Capture();
    EXPECT_NEAR(AtScreen(below.x, below.y).Brightness(), lit.Brightness(), 12) << "no shadow without the marker";
}

TEST_F(ScreenshotTest, ScreenshotFileIsAPng) {
    testsupport::BuildStandInScene();
    Step();
    const std::string path = ::testing::TempDir() + "skyclimb_screenshot.png";
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[8] = {};
    EXPECT_EQ(std::fread(header, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with byte 0x89 followed by the letters PNG, hence the check from index 1.
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
    // Writing into a missing folder must return false and name the path in the error, not fail
    // silently.
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

} // namespace
