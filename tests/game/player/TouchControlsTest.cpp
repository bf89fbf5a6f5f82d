#include "support/EngineFixture.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/CustomDynamicJoystick.h"
#include "game/player/InputButtonC.h"
#include "game/player/InputManagerC.h"
#include "game/player/UITouchPanelC.h"

using namespace engine;

namespace {

// The play screen's controls on a 720 x 1280 screen: the joystick area on the left half, the
// camera panel on the right half, and a jump button in the bottom-right corner.
class TouchControlsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject::Create("Input")->AddComponent<InputManagerC>();
        auto* canvas = RectTransform::CreateObject("PlayGUIC");
        canvas->gameObject().AddComponent<Canvas>();

        area = Half("Joystick area", canvas, 0);
        // The area stays inactive while background, handle and _mJoyStick are assigned, so the
        // joystick and its host first become active with their references in place.
        area->gameObject().SetActive(false);
        auto* stickRect = RectTransform::CreateObject("Joystick", area);
        joystick = stickRect->gameObject().AddComponent<CustomDynamicJoystick>();
        // A fraction of the radius, not pixels: with the radius of 100 used here, a push shorter
        // than 10 pixels counts as no push.
        joystick->deadZone = 0.1f;
        auto* background = RectTransform::CreateObject("Background", stickRect);
        // Half of this size is the stick's radius, 100 pixels, on which the expected values in the
        // tests are based.
        background->sizeDelta = {200, 200};
        background->gameObject().AddComponent<Image>();
        auto* handle = RectTransform::CreateObject("Handle", background);
        handle->sizeDelta = {80, 80};
        handle->gameObject().AddComponent<Image>();
        joystick->background = background;
        joystick->handle = handle;
        host = area->gameObject().AddComponent<ControlPositionJoyStick>();
        host->_mJoyStick = joystick;
        area->gameObject().SetActive(true);

        panel = Half("Camera panel", canvas, 0.5f)->gameObject().AddComponent<UITouchPanelC>();

        auto* jumpRect = RectTransform::CreateObject("Jump", canvas);
        jumpRect->anchorMin = jumpRect->anchorMax = {1, 0};
        jumpRect->anchoredPosition = {-100, 100}; // centred at (620, 100)
        jumpRect->gameObject().AddComponent<Image>();
        jump = jumpRect->gameObject().AddComponent<InputButtonC>();
        // The name under which InputManagerC is asked about this button, in IsPressing and
        // GetInputData.
        jump->ID = "Jump";

        ControlPositionJoyStick::OnChangeMoveInput.Subscribe([this](Vector2 v) {
            move = v;
            ++moveEvents;
        });
        UITouchPanelC::OnChangeInput.Subscribe([this](Vector2 d) { deltas.push_back(d); });
    }

    // With sizeDelta at zero the rectangle is exactly as large as the span between its anchors:
    // from 0 covers x 0 to 360 on the 720 wide screen, and from 0.5 covers 360 to 720.
    static RectTransform* Half(const char* name, RectTransform* canvas, float from) {
        auto* rect = RectTransform::CreateObject(name, canvas);
        rect->anchorMin = {from, 0};
        rect->anchorMax = {from + 0.5f, 1};
        rect->sizeDelta = {0, 0};
        rect->gameObject().AddComponent<Image>()->color = Color::Clear();
        return rect;
    }
    // Runs one frame per action, so a Down and the Move after it reach the controls in separate
    // frames.
    static void Touch(int finger, TouchAction action, Vector2 at) {
        Input::InjectTouch(finger, action, at);
        Step();
    }
    Vector2 BackgroundCentre() const { return joystick->background->PivotScreenPosition(); }

    RectTransform* area = nullptr;
    CustomDynamicJoystick* joystick = nullptr;
    ControlPositionJoyStick* host = nullptr;
    UITouchPanelC* panel = nullptr;
    InputButtonC* jump = nullptr;
    // Starts at a value the stick cannot produce, so that reading (0, 0) proves an event has
    // arrived.
    Vector2 move{9, 9};
    int moveEvents = 0;
    std::vector<Vector2> deltas;
};

TEST_F(TouchControlsTest, TheJoystickAppearsUnderTheThumbAndFollowsItBeyondItsEdge) {
    Step();
    EXPECT_EQ(move, Vector2(0, 0)); // published also when nothing moves
    EXPECT_FALSE(joystick->background->gameObject().ActiveSelf());

    Touch(0, TouchAction::Down, {200, 400});
    EXPECT_TRUE(joystick->background->gameObject().ActiveInHierarchy());
    EXPECT_EQ(BackgroundCentre(), Vector2(200, 400));
    EXPECT_EQ(move, Vector2(0, 0));

    Touch(0, TouchAction::Move, {250, 400}); // half a radius: no follow
    EXPECT_NEAR(move.x, 0.5f, 1e-5f);
    EXPECT_EQ(BackgroundCentre(), Vector2(200, 400));

    Touch(0, TouchAction::Move, {500, 400}); // three radii: the base is dragged to one radius behind
    EXPECT_EQ(BackgroundCentre(), Vector2(400, 400));
    EXPECT_NEAR(move.x, 1, 1e-5f);
    EXPECT_NEAR(move.y, 0, 1e-5f);
    // The handle stops at the radius, 100 from the centre of the base, even though the thumb
    // jumped 300.
    EXPECT_EQ(joystick->handle->anchoredPosition, Vector2(100, 0));

    // The thumb is 5 pixels from the base at 400, which is 0.05 of the radius and below the dead
    // zone of 0.1. The base also stays where it was dragged to and does not return to the point of
    // first touch.
    Touch(0, TouchAction::Move, {405, 400}); // inside the dead zone of the moved base
    EXPECT_EQ(move, Vector2(0, 0));
    EXPECT_EQ(BackgroundCentre(), Vector2(400, 400));

    Touch(0, TouchAction::Move, {400, 460});
    // 60 of 100 pixels gives 0.6 unchanged. The dead zone only cuts off small pushes; rescaling
    // the rest would give (0.6 - 0.1) / 0.9, about 0.56.
    EXPECT_NEAR(move.y, 0.6f, 1e-5f);
    Touch(0, TouchAction::Up, {400, 460});
    EXPECT_EQ(move, Vector2(0, 0));
    EXPECT_FALSE(joystick->background->gameObject().ActiveSelf());
    EXPECT_EQ(joystick->handle->anchoredPosition, Vector2(0, 0));
    // With no finger down the host still publishes once per frame, so three frames must add
    // exactly three events.
    int before = moveEvents;
    Run(3);
    EXPECT_EQ(moveEvents, before + 3);
}

TEST_F(TouchControlsTest, AHeldKeyOverridesTheJoystickAtFullLength) {
    Touch(0, TouchAction::Down, {200, 400});
    Touch(0, TouchAction::Move, {200, 430}); // a small push up
    Input::InjectKey(Key::D, true);
    Input::InjectKey(Key::W, true);
    // Thirty frames leave room for the keys' input to build up, and the same wait after their
    // release lets it die away before the thumb's value is read.
    Run(30);
    // Two keys at full strength would give (1, 1) with a length of 1.41; the result is held to
    // length 1, about 0.71 on each axis.
    EXPECT_NEAR(glm::length(move), 1, 1e-4f);
    EXPECT_NEAR(move.x, move.y, 1e-4f);
    Input::InjectKey(Key::D, false);
    Input::InjectKey(Key::W, false);
    Run(30);
    // The thumb has rested 30 pixels above the base all along, and 30 / 100 is 0.3.
    EXPECT_NEAR(move.y, 0.3f, 1e-5f); // back to the thumb
}

TEST_F(TouchControlsTest, InputWorksWhilePausedAndAnAppPauseLetsGoOfTheStick) {
    Time::SetTimeScale(0); // a pause screen is open: the controls still answer
    Touch(0, TouchAction::Down, {200, 400});
    Touch(0, TouchAction::Move, {300, 400});
    EXPECT_NEAR(move.x, 1, 1e-5f);

    // Finger 0 never sends an Up, so the pause itself has to reset the stick, and the resting
    // finger must not take hold of it again after the app resumes.
    Application::Instance().Pause(true);
    Step();
    Application::Instance().Pause(false);
    Run(2); // the thumb still rests on the glass
    EXPECT_EQ(move, Vector2(0, 0));
    EXPECT_EQ(joystick->handle->anchoredPosition, Vector2(0, 0));
}

TEST_F(TouchControlsTest, TheCameraPanelSwallowsTheFirstMovementAndFollowsTheFinger) {
    Touch(1, TouchAction::Down, {500, 600});
    Run(3);
    EXPECT_TRUE(panel->isTouched);
    EXPECT_TRUE(deltas.empty()); // touching down and holding still: nothing

    Touch(1, TouchAction::Move, {520, 600}); // swallowed
    Touch(1, TouchAction::Move, {530, 590});
    Step(); // no movement this frame
    Touch(1, TouchAction::Move, {540, 595});
    // The deltas are differences between successive positions once the first movement has been
    // swallowed: (520, 600) to (530, 590) is (10, -10), then on to (540, 595) is (10, 5). The
    // frame without movement adds no entry.
    EXPECT_EQ(deltas, (std::vector<Vector2>{{10, -10}, {10, 5}}));

    Touch(2, TouchAction::Down, {600, 900}); // a second finger takes over
    EXPECT_EQ(panel->touchedFingerID, 2);
    Touch(1, TouchAction::Move, {560, 595}); // the first finger no longer counts
    Touch(2, TouchAction::Move, {610, 900}); // swallowed
    // The new finger has its own swallowed movement, from 600 to 610, so only the 5 pixels from
    // 610 to 615 are published.
    Touch(2, TouchAction::Move, {615, 900});
    EXPECT_EQ(deltas.back(), Vector2(5, 0));
    EXPECT_EQ(deltas.size(), 3u);

    // Finger 1 is no longer the tracked one, yet its release clears isTouched, and the later
    // movement of finger 2 publishes nothing although it is still down.
    Touch(1, TouchAction::Up, {560, 595}); // lifting either finger ends the tracking
    EXPECT_FALSE(panel->isTouched);
    Touch(2, TouchAction::Move, {700, 900});
    EXPECT_EQ(deltas.size(), 3u);
}

TEST_F(TouchControlsTest, APressIsVisibleForExactlyOneFrame) {
    InputManagerC* input = InputManagerC::Ins();
    std::vector<std::string> frames;
    // Describes one frame as text: whether the jump press is new in this frame, and whether the
    // button is being held.
    auto sample = [&] {
        frames.push_back(std::string(input->IsPressedJump ? "jump" : "-") +
                         (input->IsPressing("Jump") ? "+held" : ""));
    };
    Touch(0, TouchAction::Down, {620, 100});
    sample();
    for (int i = 0; i < 3; ++i) {
        Step();
        sample();
    }
    Touch(0, TouchAction::Up, {620, 100});
    sample();
    // The samples are the Down frame, three frames of holding and the Up frame. IsPressedJump is
    // true only in the first, while IsPressing lasts until the finger lifts.
    EXPECT_EQ(frames, (std::vector<std::string>{"jump+held", "-+held", "-+held", "-+held", "-"}));
    EXPECT_FALSE(input->GetInputData("Jump").IsPressUp); // cleared at the end of its frame

    Input::InjectKey(Key::Space, true); // the keyboard's jump also rises for flying
    Step();
    EXPECT_TRUE(input->IsPressedJump);
    EXPECT_TRUE(input->IsPressingUp);
    // The key is still down: the jump was a one-frame event and is over, but rising continues for
    // as long as the key is held.
    Step();
    EXPECT_FALSE(input->IsPressedJump);
    EXPECT_TRUE(input->IsPressingUp);
    EXPECT_FALSE(input->IsPressingDown);
    Input::InjectMouseButton(1, true); // the right mouse button flies down
    Step();
    EXPECT_TRUE(input->IsPressingDown);
}

// On a slow frame (a busy phone's browser) a quick tap's finger can go down and up between two
// frames: the jump still sees its press, once, and then its release.
TEST_F(TouchControlsTest, ATapWithinOneFramePressesJumpOnceAndThenLetsGo) {
    InputManagerC* input = InputManagerC::Ins();
    Input::InjectTouch(0, TouchAction::Down, {620, 100});
    Input::InjectTouch(0, TouchAction::Up, {620, 100});
    Step();
    EXPECT_TRUE(input->IsPressedJump);
    Step();
    EXPECT_FALSE(input->IsPressedJump);
    EXPECT_FALSE(input->IsPressing("Jump"));
    Step();
    EXPECT_FALSE(input->IsPressedJump);
}

} // namespace
