/*
 * Checks which sprites and colours BuildTouchControls gives the joystick and the jump button, once
 * with the game's pictures and once with a folder that lacks them. Each test chooses the content
 * folder before it builds the controls, because the pictures are looked up during the build. The
 * folder is shared static state, so the fixture remembers it and restores it after each test.
 */
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/CustomDynamicJoystick.h"
#include "game/player/InputButtonC.h"
#include "game/player/TouchControls.h"

#include <gtest/gtest.h>

namespace {

class TouchControlsLookTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::SetContentFolder(previousFolder);
    }
    static engine::Image& ImageOf(engine::Component& c) { return *c.gameObject().GetComponent<engine::Image>(); }
    static std::string SpriteName(engine::Component& c) {
        const auto& sprite = ImageOf(c).sprite;
        // A missing sprite becomes an empty name, which is how the second test recognises a plain
        // disc.
        return sprite ? sprite->name : "";
    }
    // Read while the fixture is being constructed, so it holds the folder from before the test
    // body changes it.
    std::string previousFolder = engine::Resources::ContentFolder();
};

TEST_F(TouchControlsLookTest, TheJoystickAndJumpButtonDrawWithTheGamesSprites) {
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    TouchControls controls = BuildTouchControls();
    EXPECT_EQ(SpriteName(*controls.joystick->background), "JoystickBase");
    EXPECT_EQ(SpriteName(*controls.joystick->handle), "JoystickKnob");
    EXPECT_EQ(SpriteName(*controls.jump), "RoundButton");
    EXPECT_EQ(ImageOf(*controls.joystick->background).color, engine::Color::White());
    // Only the order of red and blue is fixed, so the shade can be tuned without breaking the
    // test.
    EXPECT_GT(ImageOf(*controls.jump).color.r, ImageOf(*controls.jump).color.b) << "an amber jump button";
}

TEST_F(TouchControlsLookTest, WithoutThePicturesTheControlsArePlainDiscsAndTheMissingFileIsLogged) {
    engine::Resources::SetContentFolder(::testing::TempDir() + "skyclimb_no_sprites");
    // Has to exist before the controls are built, since the message is logged during the build.
    engine::LogCapture log;
    TouchControls controls = BuildTouchControls();
    EXPECT_EQ(SpriteName(*controls.jump), "");
    EXPECT_LT(ImageOf(*controls.joystick->background).color.a, 0.5f) << "a faint disc";
    EXPECT_TRUE(log.Contains("missing picture 'Textures/UI/RoundButton'"));
}

} // namespace
