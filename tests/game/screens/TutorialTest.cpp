// The click tutorial (the shipped "Prefabs/ClickTutorial") over a small screen of two buttons,
// and the shipped speech bubble ("Prefabs/Speech") telling a conversation.
#include "support/ShippedContentFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/KeloEManager.h"
#include "extension/PoolObjects.h"
#include "extension/gui/ClickTutorial.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/TutorialHoleController.h"
#include "game/screens/RestartGameGUIC.h"
#include "game/screens/Speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using KeloExtension::KeloEManager;

namespace {

// The click tutorial is tried over a canvas with two buttons whose handlers write their names into
// a shared list, so the list tells which taps got through and in what order. Taps are sent as
// pointer events at screen positions, and therefore meet the overlay as a player's would. The
// manager starts a tutorial and counts the pauses, and the tests follow the time scale to see that
// each pause is released. The speech tests further down use short fixed frames instead, because
// their results depend on elapsed time.
class ClickTutorialTest : public testsupport::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* rect = RectTransform::CreateObject("Screen");
        canvas = rect->gameObject().AddComponent<Canvas>();
        // A sorting order above 0 leaves room for another screen to be placed underneath.
        canvas->sortingOrder = 10;
        auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {720, 1280};
        taught = MakeButton("Taught", {200, 300});
        other = MakeButton("Other", {520, 900});
        for (Button* b : {taught, other}) b->onClick.Subscribe([this, b] { clicks.push_back(b->gameObject().Name()); });
    }
    Button* MakeButton(const char* name, Vector2 centre) {
        auto* rect = RectTransform::CreateObject(name, &canvas->transform());
        // Both anchors sit in the lower left corner, so positions count from there. With a centred
        // pivot, Taught covers 110 to 290 across and 250 to 350 up, well apart from Other.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centre;
        rect->sizeDelta = {180, 100};
        rect->gameObject().AddComponent<Image>();
        return rect->gameObject().AddComponent<Button>();
    }
    static void TapAt(Vector2 at) {
        // Press and release each get a frame of their own, at the same point, so that they make a
        // click and not a drag.
        EventSystem::SendPointer(0, at, PointerPhase::Down);
        Step();
        EventSystem::SendPointer(0, at, PointerPhase::Up);
        Step();
    }
    static Vector2 CentreOf(Button& b) { return RectOf(b.gameObject()).ScreenRect().Center(); }
    static KeloEManager& Manager() { return *KeloEManager::Ins(); }
    ClickTutorial* Showing() const {
        // Only an active tutorial directly under the canvas counts. One that has been put away
        // gives null, the same as none at all.
        for (Transform* child : canvas->transform().Children())
            if (auto* t = child->gameObject().GetComponent<ClickTutorial>(); t && child->gameObject().ActiveSelf()) return t;
        return nullptr;
    }

    Canvas* canvas = nullptr;
    Button* taught = nullptr;
    Button* other = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ClickTutorialTest, OnlyTheTaughtButtonWorksAndPressingItUnfreezesTheGame) {
    Manager().ShowClickTutorial(*canvas, *taught);
    Step();
    ClickTutorial* tutorial = Showing();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Manager().isShowingClickTutorial);
    // The hole is compared in screen coordinates, because it and the button have different
    // parents.
    const UIRect hole = RectOf(tutorial->mask->gameObject()).ScreenRect();
    const UIRect button = RectOf(taught->gameObject()).ScreenRect();
    EXPECT_NEAR(hole.Center().x, button.Center().x, 0.5f);
    EXPECT_NEAR(hole.Center().y, button.Center().y, 0.5f);
    EXPECT_NEAR(hole.Width(), button.Width(), 0.5f);

    TapAt(CentreOf(*other)); // the overlay catches it
    TapAt({20, 20});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(TutorialHoleController::IsInTutorialZone);
    TapAt(CentreOf(*taught));
    EXPECT_EQ(clicks, std::vector<std::string>{"Taught"}) << "the button's own action runs";
    EXPECT_TRUE(TutorialHoleController::IsInTutorialZone);
    EXPECT_EQ(Showing(), nullptr) << "back in the pool";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Manager().isShowingClickTutorial);
    // The list still holds the first click, so three entries mean one click for each later tap. A
    // handler or overlay left behind would add or lose an entry.
    TapAt(CentreOf(*other));
    TapAt(CentreOf(*taught));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Taught", "Other", "Taught"})) << "the tutorial let go of the button";
}

TEST_F(ClickTutorialTest, ASecondRequestWhileOneShowsIsIgnored) {
    Manager().ShowClickTutorial(*canvas, *taught);
    Manager().ShowClickTutorial(*canvas, *other);
    Step();
    // A second request that counted would make this 2, and the single press below would leave the
    // game frozen at 1.
    EXPECT_EQ(Manager().numPaused, 1);
    // Other stays blocked, which shows that the second request did not move the hole to it.
    TapAt(CentreOf(*other));
    EXPECT_TRUE(clicks.empty());
    TapAt(CentreOf(*taught));
    EXPECT_EQ(Manager().numPaused, 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ClickTutorialTest, APauseScreenKeepsTheGameFrozenAfterTheTutorial) {
    auto* screens = KeloExtension::GUI::GUIController::Ins();
    ASSERT_NE(screens->Open<RestartGameGUIC>(), nullptr);
    // Opening it again serves to reach the screen already open. Order 0 puts it under the test
    // canvas at 10, so it cannot catch the tap meant for the taught button.
    screens->Open<RestartGameGUIC>()->MainCanvas()->sortingOrder = 0; // under the taught screen
    Manager().ShowClickTutorial(*canvas, *taught);
    Step();
    TapAt(CentreOf(*taught));
    EXPECT_EQ(clicks, std::vector<std::string>{"Taught"});
    // Two holders keep the game paused here, and the end of the tutorial releases only its own
    // hold. Time runs again when the screen closes too.
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the restart question is still open";
    screens->Close<RestartGameGUIC>();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ClickTutorialTest, TheOverlayIsDarkWithALitHoleOverTheButton) {
    testsupport::OffscreenRenderer offscreen;
    // The picture has the size of the canvas's reference resolution, and the renderer is ready
    // before the overlay is first drawn.
    ASSERT_NO_FATAL_FAILURE(offscreen.Open(720, 1280));
    Manager().ShowClickTutorial(*canvas, *taught);
    Step();
    testsupport::ScreenShots shots(offscreen);
    ASSERT_NO_FATAL_FAILURE(shots.Save("ClickTutorial"));
    shots.ExpectVisible(*Showing(), {"Mask/Hand"});
    const Vector2 inHole = CentreOf(*taught), outside = CentreOf(*other);
    EXPECT_GT(offscreen.AtScreen(inHole.x, inHole.y).Brightness(), 600) << "the white button shows through";
    EXPECT_LT(offscreen.AtScreen(outside.x, outside.y).Brightness(), 250) << "the other button is darkened";
    offscreen.Close();
}

// The bubble is a copy of the shipped prefab, placed under a canvas of its own so that it can be
// laid out and tapped.
class SpeechTest : public testsupport::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* rect = RectTransform::CreateObject("Screen");
        rect->gameObject().AddComponent<Canvas>();
        auto* prefab = Resources::Load<Speech>("Prefabs/Speech");
        ASSERT_NE(prefab, nullptr);
        speech = Instantiate(*prefab, &rect->transform());
        ASSERT_NE(speech, nullptr);
    }
    std::string Shown() const { return speech->speechText->text(); }
    void Tap() {
        const Vector2 at = RectOf(speech->gameObject()).ScreenRect().Center();
        EventSystem::SendPointer(0, at, PointerPhase::Down);
        // Two frames of 0.01 s keep a whole tap shorter than the 0.05 s one character takes, so
        // tapping hardly advances the typing.
        Step(0.01f);
        EventSystem::SendPointer(0, at, PointerPhase::Up);
        Step(0.01f);
    }
    Speech* speech = nullptr;
};

TEST_F(SpeechTest, LinesTypeOutWaitAndGiveWayToTheNextOrToATap) {
    EXPECT_FALSE(speech->gameObject().ActiveSelf()) << "hidden until a conversation starts";
    // Every frame count below rests on this pace: 20 characters at 0.05 s take one second, or 100
    // frames of 0.01 s.
    ASSERT_FLOAT_EQ(speech->timeDoText, 0.05f);
    int finished = 0;
    const std::string first = "Climb up to the sky!"; // 20 characters
    speech->StartConversation({first, "Mind the_gaps.", "Good luck."}, [&] { ++finished; });
    EXPECT_TRUE(speech->gameObject().ActiveSelf());
    Step(0.01f); // the bubble starts
    // Half a second gives about 10 characters, and the range of 9 to 11 allows for a frame's
    // difference at either end.
    Run(50, 0.01f);
    EXPECT_TRUE(speech->isTexting);
    EXPECT_GE(Shown().size(), 9u);
    EXPECT_LE(Shown().size(), 11u) << "half the line after half a second";
    // What is shown must be the beginning of the line, not just text of the right length.
    EXPECT_EQ(first.compare(0, Shown().size(), Shown()), 0);
    Run(51, 0.01f);
    EXPECT_EQ(Shown(), first) << "the whole line after a second";
    EXPECT_FALSE(speech->isTexting);
    // These 90 frames end inside the one-second stay, and the 15 after them go past it: 0.9 s,
    // then 1.05 s.
    Run(90, 0.01f);
    EXPECT_EQ(Shown(), first) << "a complete line stays a second";
    Run(15, 0.01f);
    EXPECT_TRUE(speech->isTexting) << "then the next one comes";
    Tap();
    EXPECT_EQ(Shown(), "Mind the\ngaps.") << "a tap completes the line; an underscore breaks it";
    Tap();
    // The index counts from zero, so 2 is the third and last line.
    EXPECT_EQ(speech->conversationIndex, 2) << "another moves on at once";
    // The first of these taps completes the last line. The second finds nothing left to show, so
    // it ends the conversation, calls the callback once and hides the bubble.
    Tap();
    Tap();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(speech->gameObject().ActiveSelf());
}

TEST_F(SpeechTest, APausedGameHoldsTheTyping) {
    speech->StartConversation({"Twenty characters!!!"}, {});
    Step(0.01f);
    // After 0.2 s only about 4 of the 20 characters are out, so the line is caught in the middle.
    Run(20, 0.01f);
    const std::string held = Shown();
    Time::SetTimeScale(0);
    // Two seconds of frames would finish the line if the typing ignored the time scale.
    Run(200, 0.01f);
    EXPECT_EQ(Shown(), held);
    Time::SetTimeScale(1);
    // The remaining 0.8 s fits into these 1.2 s, and the end still falls within the second for
    // which a complete line stays.
    Run(120, 0.01f);
    EXPECT_EQ(Shown(), "Twenty characters!!!");
}

TEST(SpeechTypingTest, RichTextTagsAppearWhole) {
    // The count is of visible characters, and tags cost nothing. A closing tag comes along once
    // the last character before it is out: 1 gives "<b>H", 2 gives "<b>Hi</b>". A "<" that opens
    // no tag counts as a character, so 3 of "a < b" ends with it.
    const struct {
        const char* line;
        int count;
        const char* shown;
    } cases[] = {{"Hello", 0, ""},
                 {"Hello", 3, "Hel"},
                 {"<b>Hi</b> there", 1, "<b>H"},
                 {"<b>Hi</b> there", 2, "<b>Hi</b>"},
                 {"<color=#ff0>Go</color>!", 3, "<color=#ff0>Go</color>!"},
                 {"a < b", 3, "a <"}};
    for (const auto& c : cases) EXPECT_EQ(Speech::VisiblePrefix(c.line, c.count), c.shown) << c.line << " " << c.count;
    // Only "Hi there" counts: 2 letters, a space and 5 letters make 8.
    EXPECT_EQ(Speech::VisibleLength("<b>Hi</b> there"), 8);
}

} // namespace
