/*
 * Opens and closes small test screens through the GUI controller and checks their creation, pop-up
 * count, pause count, callbacks and animation order. Templates are registered first, and the
 * controller then finds a screen by its type name and keeps the instance for later opens. The
 * recording screens write a line when set up, opened and closed, which lets a test count or
 * compare those steps after running frames. A last group checks how a canvas picks its scaling
 * side from the screen size.
 */
#include "ScreenTestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/platform/Screen.h"
#include "extension/gui/AutoMatchCanvas.h"
#include "extension/KeloEManager.h"

using namespace engine;
using namespace KeloExtension::GUI;
using testsupport::ScreenFixture;
using testsupport::screenLog;

namespace {

// The type name doubles as the template's name, so these classes can't be renamed without changing
// the strings in the tests. Their bases choose the behaviour under test: a pop-up counts its
// opens, a pause screen holds the game paused, and the plain base does neither here.
class ShopTestGUI : public testsupport::RecordingScreen<BasePopupGUI> {};
class MapTestGUI : public testsupport::RecordingScreen<BasePauseGUI> {};
class GiftTestGUI : public testsupport::RecordingScreen<BasePauseGUI> {};
class HudTestGUI : public testsupport::RecordingScreen<BaseGUI> {};

// A pop-up with its own close: the close buttons must reach it.
class RateTestGUI : public BasePopupGUI {
public:
    void Close() override {
        screenLog.lines.push_back("own close");
        BasePopupGUI::Close();
    }
};

// Opening, closing and opening again must give the same object with one load and one set-up, while
// the opened step runs each time. Opening by name reaches that same instance.
TEST_F(ScreenFixture, AScreenIsCreatedOnceFromItsTemplateAndReopened) {
    MakeTemplate<ShopTestGUI>();
    ShopTestGUI* first = Controller().Open<ShopTestGUI>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "ShopTestGUI");
    EXPECT_EQ(first->transform().Parent(), &Controller().transform());
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount, 1);

    Controller().Close<ShopTestGUI>();
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount, 0);
    ShopTestGUI* again = Controller().Open<ShopTestGUI>();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().ActiveSelf());
    EXPECT_EQ(loads["GUI/ShopTestGUI"], 1);
    EXPECT_EQ(screenLog.count("ShopTestGUI set up"), 1);
    EXPECT_EQ(screenLog.count("ShopTestGUI opened"), 2);
    EXPECT_EQ(Controller().Open("ShopTestGUI"), first);
    EXPECT_EQ(BasePopupGUI::OpeningCount, 2); // counts opens, also of an open pop-up

    LogCapture log;
    // No template was made for this type, so the controller logs the problem and returns null.
    // Callers have to check for that.
    EXPECT_EQ(Controller().Open<HudTestGUI>(), nullptr);
    EXPECT_TRUE(log.Contains(
        "[GuiController] Cant find HudTestGUI. Please check path and prefab name to instantiate this GUI."));
}

TEST_F(ScreenFixture, HideAllClosesEveryScreenAndNeverCreatedScreensCloseAtOnce) {
    MakeTemplate<ShopTestGUI>();
    MakeTemplate<HudTestGUI>();
    HudTestGUI* hud = Controller().Close<HudTestGUI>(); // created, then closed
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->gameObject().ActiveSelf());
    ShopTestGUI* shop = Controller().Open<ShopTestGUI>();
    Controller().Open<HudTestGUI>();
    Controller().HideAllGUI();
    EXPECT_FALSE(shop->gameObject().ActiveSelf());
    EXPECT_FALSE(hud->gameObject().ActiveSelf());
}

// Pausing is a shared count, and time runs again only when it reaches 0. Each screen holds at most
// one count: map and gift give 2, opening the map again keeps 2, and closing it twice takes off
// just 1.
TEST_F(ScreenFixture, PauseScreensShareTheGamePause) {
    MakeTemplate<MapTestGUI>(0.3f);
    MakeTemplate<GiftTestGUI>(0.3f);
    Time::SetTimeScale(0.5f); // slow motion before the screens open
    Controller().Open<MapTestGUI>();
    EXPECT_EQ(Time::TimeScale(), 0);
    Controller().Open<GiftTestGUI>();
    Controller().Open<MapTestGUI>(); // already open: no second count
    EXPECT_EQ(KeloExtension::KeloEManager::Ins()->numPaused, 2);
    Run(30);

    Controller().Close<MapTestGUI>();
    EXPECT_EQ(Time::TimeScale(), 0);
    Controller().Close<MapTestGUI>(); // gives back only the count it holds
    EXPECT_EQ(KeloExtension::KeloEManager::Ins()->numPaused, 1);
    MapTestGUI* map = Controller().Open<MapTestGUI>();
    Controller().Close<MapTestGUI>();
    EXPECT_TRUE(map->gameObject().ActiveSelf()); // still fading out, yet the count is back at once
    EXPECT_EQ(Time::TimeScale(), 0);
    Controller().Close<GiftTestGUI>();
    EXPECT_EQ(Time::TimeScale(), 1); // normal speed, not the slow motion from before
    EXPECT_EQ(KeloExtension::KeloEManager::Ins()->numPaused, 0);
    Run(30);
    EXPECT_FALSE(map->gameObject().ActiveSelf());
}

// The callback is used up by the first close. It runs before the hide animation, so the screen is
// still active then, and the closed step follows once the animation has ended.
TEST_F(ScreenFixture, ACloseCallbackRunsOnceAtTheStartOfTheNextClose) {
    MakeTemplate<ShopTestGUI>(0.5f);
    ShopTestGUI* shop = Controller().Open<ShopTestGUI>();
    int calls = 0;
    bool activeDuringCallback = false;
    shop->OnClose([&] {
        ++calls;
        activeDuringCallback = shop->gameObject().ActiveSelf();
        screenLog.lines.push_back("callback");
    });
    // 40 frames are about 0.67 s, enough for the 0.5 s animation to finish before the next step.
    Run(40);
    Controller().Close<ShopTestGUI>();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeDuringCallback);        // before the hide animation
    EXPECT_EQ(screenLog.count("ShopTestGUI closed"), 0);
    Run(40);
    Controller().Open<ShopTestGUI>();
    Run(40);
    Controller().Close<ShopTestGUI>();
    Run(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screenLog.count("ShopTestGUI closed"), 2);
}

TEST_F(ScreenFixture, CloseButtonsReachTheScreensOwnClose) {
    MakeTemplate<RateTestGUI>(0, true);
    RateTestGUI* rate = Controller().Open<RateTestGUI>();
    // A tap is a press and a release at the same point, with a frame run after each so that the
    // event system handles them in turn.
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Down);
    Step();
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Up);
    Step();
    // This screen isn't a recording one, so its own line is the only one expected. Exactly one
    // line shows that the tap reached the overriding Close once.
    EXPECT_EQ(screenLog.lines, (std::vector<std::string>{"own close"}));
    EXPECT_FALSE(rate->gameObject().ActiveSelf());
}

TEST_F(ScreenFixture, ClosingDuringTheShowAnimationSkipsOpened) {
    MakeTemplate<ShopTestGUI>(0.5f);
    Controller().Open<ShopTestGUI>();
    // 10 frames of 0.02 s make 0.2 s, so the close arrives inside the 0.5 s show animation. The
    // opened step must then never run, even later, while closed still runs once.
    Run(10, 0.02f);
    Controller().Close<ShopTestGUI>();
    Run(60, 0.02f);
    EXPECT_EQ(screenLog.count("ShopTestGUI opened"), 0);
    EXPECT_EQ(screenLog.count("ShopTestGUI closed"), 1);
}

struct MatchCase {
    int width, height;
    float match;
};

class AutoMatchCanvasTest : public ScreenFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(AutoMatchCanvasTest, FollowsTheHeightOnlyOnScreensWiderThanTheLayout) {
    Screen::SetSize(GetParam().width, GetParam().height);
    auto* rect = RectTransform::CreateObject("Canvas");
    // The canvas is built inactive so that the scaler is in place and the screen size is set
    // before AutoMatchCanvas acts on activation.
    rect->gameObject().SetActive(false);
    rect->gameObject().AddComponent<Canvas>();
    auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
    // Starts at 0.5, which is neither expected result, so a component that did nothing would fail.
    scaler->matchWidthOrHeight = 0.5f;
    rect->gameObject().AddComponent<AutoMatchCanvas>();
    rect->gameObject().SetActive(true);
    EXPECT_EQ(scaler->matchWidthOrHeight, GetParam().match);
}

// Width divided by height is 0.45, 0.75 and 0.5625 in turn. Only 0.75 switches to matching the
// height, and 720 by 1280 still matches the width.
INSTANTIATE_TEST_SUITE_P(Screens, AutoMatchCanvasTest,
                         ::testing::Values(MatchCase{1080, 2400, 0}, MatchCase{1536, 2048, 1}, MatchCase{720, 1280, 0}));

} // namespace
