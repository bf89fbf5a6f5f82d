// The play controls as the player's hands want them: the left-handed layout mirrors every control
// and the control size scales the joystick and the buttons, and in every layout a touch lands on
// the control drawn under it.
#include "game/screens/ScreenFixture.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/data/PlayerOptions.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/InputManagerC.h"
#include "game/player/UITouchPanelC.h"
#include "game/screens/ControlLayoutC.h"
#include "game/screens/PlayGUIC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace engine;
using testsupport::Touch;

namespace {

class ControlLayoutTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Begin());
        play = Opened<PlayGUIC>("PlayGUIC");
        ASSERT_NE(play, nullptr);
        layout = play->GetComponent<ControlLayoutC>();
        ASSERT_NE(layout, nullptr);
        Touch::Tap(*Find(*play, "Hint/Ok")); // the first-play hint is out of the way
    }
    std::map<std::string, UIRect> Rects() {
        Step();
        std::map<std::string, UIRect> rects;
        for (auto& control : layout->mirrored) rects[control->gameObject().Name()] = control->ScreenRect();
        return rects;
    }
    // The graphic a finger at `at` touches belongs to `control`.
    static bool Lands(Vector2 at, GameObject& control) {
        Graphic* top = EventSystem::RaycastTop(at);
        for (Transform* t = top ? &top->transform() : nullptr; t; t = t->Parent())
            if (&t->gameObject() == &control) return true;
        return false;
    }
    PlayGUIC* play = nullptr;
    ControlLayoutC* layout = nullptr;
};

TEST_F(ControlLayoutTest, LeftHandedMirrorsEveryControlAndSwitchingBackRestoresIt) {
    ASSERT_FALSE(PlayerOptions::LeftHanded()) << "a fresh install is right-handed";
    ASSERT_GE(layout->mirrored.size(), 8u);
    const std::map<std::string, UIRect> right = Rects();
    PlayerOptions::SetLeftHanded(true);
    const std::map<std::string, UIRect> left = Rects();
    const float width = static_cast<float>(Screen::Width());
    for (const auto& [name, r] : right) {
        SCOPED_TRACE(name);
        const UIRect& l = left.at(name);
        EXPECT_NEAR(l.min.x, width - r.Max().x, 1.0f);
        EXPECT_NEAR(l.min.y, r.min.y, 1.0f);
        EXPECT_NEAR(l.size.x, r.size.x, 1.0f);
        EXPECT_NEAR(l.size.y, r.size.y, 1.0f);
    }
    // The first-play hint tells the thumbs' sides as they are now.
    ASSERT_FALSE(layout->leftHandedHint.empty());
    EXPECT_EQ(TextOf(*play, "Hint/Text"), layout->leftHandedHint);
    PlayerOptions::SetLeftHanded(false);
    EXPECT_NE(TextOf(*play, "Hint/Text"), layout->leftHandedHint);
    EXPECT_NE(TextOf(*play, "Hint/Text").find("on the left to walk"), std::string::npos);
    for (const auto& [name, r] : Rects()) {
        EXPECT_NEAR(r.min.x, right.at(name).min.x, 0.01f) << name;
        EXPECT_NEAR(r.min.y, right.at(name).min.y, 0.01f) << name;
    }
}

// In each layout and size, a finger just inside each drawn button's edge presses that button, and
// the drawn joystick takes the size the player chose.
TEST_F(ControlLayoutTest, TouchesLandOnTheButtonDrawnUnderThemInEveryLayoutAndSize) {
    GameObject& jump = *Find(*play, "NormalControls/Jump");
    const float shipped = RectOf(jump).ScreenRect().size.x;
    const struct {
        bool leftHanded;
        ControlSize size;
    } cases[] = {{false, ControlSize::Small}, {false, ControlSize::Large}, {true, ControlSize::Medium},
                 {true, ControlSize::Large},  {true, ControlSize::Small},  {false, ControlSize::Medium}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leftHanded ? "left" : "right") + " size " + std::to_string(static_cast<int>(c.size)));
        PlayerOptions::SetLeftHanded(c.leftHanded);
        PlayerOptions::SetControls(c.size);
        Run(30); // the buttons ease to their size
        const float scale = PlayerOptions::ControlScale(c.size);
        const UIRect drawn = RectOf(jump).ScreenRect();
        EXPECT_NEAR(drawn.size.x, shipped * scale, 1.0f);
        EXPECT_EQ(drawn.Center().x > Screen::Width() / 2.0f, !c.leftHanded) << "the jump button is on the thumb's side";
        for (Vector2 corner : {Vector2{0.08f, 0.5f}, Vector2{0.92f, 0.5f}, Vector2{0.5f, 0.08f}, Vector2{0.5f, 0.92f}})
            EXPECT_TRUE(Lands(drawn.min + drawn.size * corner, jump)) << corner.x << "," << corner.y;
        EXPECT_FALSE(Lands(drawn.min + drawn.size * Vector2{1.15f, 0.5f}, jump)) << "outside the drawn button";
        // A finger held on it presses it.
        EventSystem::SendPointer(0, drawn.Center(), PointerPhase::Down);
        Step();
        Step();
        EXPECT_TRUE(InputManagerC::Ins()->IsPressing("Jump"));
        EventSystem::SendPointer(0, drawn.Center(), PointerPhase::Up);
        Step();
        EXPECT_FALSE(InputManagerC::Ins()->IsPressing("Jump"));
    }
}

// Left-handed, the right thumb walks and the left one turns the view; the stick appears under the
// thumb at the chosen size.
TEST_F(ControlLayoutTest, LeftHandedTheRightHalfWalksAndTheLeftHalfLooks) {
    PlayerOptions::SetLeftHanded(true);
    PlayerOptions::SetControls(ControlSize::Large);
    Step();
    Vector2 walked{0, 0}, looked{0, 0};
    auto walk = ControlPositionJoyStick::OnChangeMoveInput.Subscribe([&](Vector2 v) { walked += v; });
    auto look = UITouchPanelC::OnChangeInput.Subscribe([&](Vector2 v) { looked += v; });
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const Vector2 thumb{w * 0.75f, h * 0.2f};
    EventSystem::SendPointer(0, thumb, PointerPhase::Down);
    Step();
    RectTransform& base = RectOf(*Find(*play, "JoystickArea/Joystick/Background"));
    EXPECT_NEAR(glm::length(base.PivotScreenPosition() - thumb), 0.0f, 2.0f) << "the stick comes under the thumb";
    // The play screen is laid out 720 units wide.
    EXPECT_NEAR(base.ScreenRect().size.x, base.Size().x * PlayerOptions::ControlScale(ControlSize::Large) * w / 720, 1.0f);
    EventSystem::SendPointer(0, thumb, PointerPhase::Up);
    Step();
    Touch::Drag(thumb, thumb + Vector2{0, 120}, 6);
    EXPECT_GT(walked.y, 0.5f) << "the right thumb walks";
    EXPECT_EQ(looked, Vector2(0, 0));
    walked = {0, 0};
    Touch::Drag({w * 0.25f, h * 0.55f}, {w * 0.4f, h * 0.55f}, 6);
    EXPECT_GT(looked.x, 10.0f) << "the left thumb turns the view";
    EXPECT_EQ(walked, Vector2(0, 0));
    ControlPositionJoyStick::OnChangeMoveInput.Unsubscribe(walk);
    UITouchPanelC::OnChangeInput.Unsubscribe(look);
}

} // namespace
