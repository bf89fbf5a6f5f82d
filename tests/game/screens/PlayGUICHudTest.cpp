// The play screen's HUD as the game ships it (content/GUI/PlayGUIC.json): the coin bar, the
// height readout and the play-time clock, driven by the game's events.
#include "support/ShippedContentFixture.h"
#include "support/OffscreenRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/GetPointBar.h"
#include "game/data/DataManagerC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/PlayerC.h"
#include "game/flow/BoosterManagerC.h"
#include "game/screens/BoosterButtonC.h"
#include "game/screens/CoinBarC.h"
#include "game/screens/CountDownGroupC.h"
#include "game/screens/PlayGUIC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;
using KeloExtension::GUI::GUIController;

namespace {

// Opens the shipped play screen against real manager components and drives it from outside:
// through the coin store, the static height and play-time events, and simulated touches. The tests
// then read the widgets back by their path in the screen. State that must show at opening is set
// before OpenHud. Later changes are often checked with no frame in between, so the widgets have to
// react inside the call itself.
class PlayGUICHudTest : public testsupport::ShippedContentFixture {
protected:
    // The event system and the coin store are created after the base fixture is up and before a
    // test opens the screen, so taps and coin totals work from the first frame.
    void SetUp() override {
        ShippedContentFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        data = GameObject::Create("DataManager")->AddComponent<DataManagerC>();
    }
    // The screen size is static and outlives a test, so it is put back to the default for
    // whichever test runs next.
    void TearDown() override {
        ShippedContentFixture::TearDown();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // Returns null after recording a failure that quotes the first resource error. The fatal
    // ASSERT macros need a void function, so each caller asserts on the result itself before using
    // it.
    PlayGUIC* OpenHud() {
        PlayGUIC* play = GUIController::Ins()->Open<PlayGUIC>();
        EXPECT_NE(play, nullptr) << (Resources::AllErrors().empty() ? "" : Resources::AllErrors()[0].Message());
        if (play) Step(); // the widgets start
        return play;
    }
    // A missing object or a missing Text gives a marker string instead of a null, so the
    // comparison fails with a readable message and the test carries on.
    std::string TextAt(PlayGUIC& play, const char* path) const {
        Transform* found = play.transform().Find(path);
        if (!found) return "<no " + std::string(path) + ">";
        auto* text = found->gameObject().GetComponent<Text>();
        return text ? text->text() : "<no text>";
    }

    // Null when either the object or its component is missing; callers assert before using it.
    BoosterButtonC* BoosterButton(PlayGUIC& play, const char* name) {
    Transform* found = play.transform().Find(name);
    return found ? found->gameObject().GetComponent<BoosterButtonC>() : nullptr;
}
    // Presses and releases at the centre of the object's screen rectangle. Press and release get a
    // frame each, so the event system sees them as two separate phases.
    void Tap(GameObject& object) {
    const Vector2 at = RectOf(object).ScreenRect().Center();
    EventSystem::SendPointer(0, at, PointerPhase::Down);
    Step();
    EventSystem::SendPointer(0, at, PointerPhase::Up);
    Step();
}

    // Borrowed: the component belongs to its game object. Set anew in SetUp.
    DataManagerC* data = nullptr;
};

TEST_F(PlayGUICHudTest, TheCoinBarShowsTheSavedTotalAndEveryChange) {
    // Set before the screen opens, so 42 can only come from the bar reading the saved total at its
    // start.
    data->SetCoin(42);
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextAt(*play, "CoinBar/Count"), "42");

    // No frame runs between this and the check, so the bar must follow the change at once.
    data->SetCoin(7);
    EXPECT_EQ(TextAt(*play, "CoinBar/Count"), "7");
    // 7 + 5 = 12: the text takes the new total straight away while the icon is still on its way.
    data->GetCoin(5, 1);
    EXPECT_EQ(TextAt(*play, "CoinBar/Count"), "12") << "the total shows before the icon lands";
    auto* bar = play->transform().Find("CoinBar")->gameObject().GetComponent<KeloExtension::UI::GetPointBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->FlyingCount(), 1) << "one coin icon flies to the bar";
    // Enough frames for the icon to arrive. The text must still read 12 afterwards, so the landing
    // may not add the coins a second time.
    Run(180);
    EXPECT_EQ(bar->FlyingCount(), 0);
    EXPECT_EQ(TextAt(*play, "CoinBar/Count"), "12");
}

TEST_F(PlayGUICHudTest, TheJoystickAndJumpButtonDrawWithTheGamesSprites) {
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    // Expects the path to exist and to carry an Image; both are dereferenced directly.
    auto image = [&](const char* path) -> Image& { return *play->transform().Find(path)->gameObject().GetComponent<Image>(); };
    auto sprite = [&](const char* path) { return image(path).sprite ? image(path).sprite->name : ""; };
    EXPECT_EQ(sprite("JoystickArea/Joystick/Background"), "JoystickBase");
    EXPECT_EQ(sprite("JoystickArea/Joystick/Background/Handle"), "JoystickKnob");
    EXPECT_EQ(sprite("NormalControls/Jump"), "RoundButton");
    EXPECT_EQ(image("JoystickArea/Joystick/Background").color, Color::White());
    // Only the order of red and blue is checked, so the exact shade can be tuned without touching
    // this test.
    EXPECT_GT(image("NormalControls/Jump").color.r, image("NormalControls/Jump").color.b) << "an amber jump button";
}

TEST_F(PlayGUICHudTest, TheHeightShowsWholeMetresTruncatedTowardZero) {
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextAt(*play, "HeightDisplay/Height"), "0m");
    // Negative heights tell truncation from flooring: -3.7 gives -3, not -4, and -0.4 gives a
    // plain 0 with no minus sign. 1e12 does not fit an int and must stop at the largest one,
    // 2147483647, since converting an out-of-range float directly is undefined in C++.
    const struct {
        float height;
        const char* shown;
    } cases[] = {{12.9f, "12m"}, {-0.4f, "0m"}, {-3.7f, "-3m"}, {250.0f, "250m"}, {1e12f, "2147483647m"}};
    for (const auto& c : cases) {
        // The event is static, so it can be raised without a player in the scene.
        PlayerC::OnUpdateHeight.Invoke(c.height);
        EXPECT_EQ(TextAt(*play, "HeightDisplay/Height"), c.shown) << c.height;
    }
}

TEST_F(PlayGUICHudTest, TheClockShowsThePlayTimeInMinutesAndSeconds) {
    auto* gameplay = GameObject::Create("Gameplay")->AddComponent<GameplayManagerC>();
    // 61 s is one minute and one second. It is set before the screen opens and no event is raised
    // here, so the clock must ask for the current time when it starts.
    gameplay->SetPlayTime(61);
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextAt(*play, "TimeDisplay/Time"), "01:01") << "the play time so far, at once";
    // Fractions are dropped, not rounded: 9.99 shows 9 and 75.6 shows 1 minute 15. Minutes do not
    // roll over into hours, so 6000 / 60 gives 100 and the field grows to three digits.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {9.99f, "00:09"}, {75.6f, "01:15"}, {6000, "100:00"}};
    for (const auto& c : cases) {
        GameplayManagerC::OnUpdatePlayTime.Invoke(c.seconds);
        EXPECT_EQ(TextAt(*play, "TimeDisplay/Time"), c.shown) << c.seconds;
    }
}

TEST_F(PlayGUICHudTest, TheBoosterButtonsOfferCoinsWhenAffordableAndAnAdvertOtherwise) {
    // The price is 20, so 20 is the lowest total that can still buy and 19 the highest that gets
    // the advert.
    const struct {
        int coins;
        bool buy, ads;
    } cases[] = {{25, true, false}, {20, true, false}, {19, false, true}, {0, false, true}};
    data->SetCoin(cases[0].coins);
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    for (const auto& c : cases) {
        // The screen stays open between cases, so the offer has to switch in response to the coin
        // change, with no frame run before the checks.
        data->SetCoin(c.coins);
        for (const char* name : {"DoubleJumpBooster", "HighJumpBooster"}) {
            BoosterButtonC* button = BoosterButton(*play, name);
            ASSERT_NE(button, nullptr) << name;
            ASSERT_NE(button->booster, nullptr) << name;
            // The reward ID carries the booster's own ID, which keeps the two buttons' rewards
            // apart.
            EXPECT_EQ(button->rewardButton->ID(), "use_booster_" + button->booster->ID);
            EXPECT_EQ(TextAt(*play, (std::string(name) + "/Offer/Buy/Price").c_str()), "20");
            EXPECT_EQ(button->rewardButton->buyGroup->ActiveSelf(), c.buy) << name << " " << c.coins;
            EXPECT_EQ(button->rewardButton->adsGroup->ActiveSelf(), c.ads) << name << " " << c.coins;
            EXPECT_FALSE(button->rewardButton->freeGroup->ActiveSelf());
        }
    }
}

TEST_F(PlayGUICHudTest, BuyingOneBoosterCountsItDownWhileTheOtherStaysIdle) {
    // Created before the screen opens, so it is in place when the purchase starts a booster.
    GameObject::Create("Boosters")->AddComponent<BoosterManagerC>();
    data->SetCoin(25);
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    BoosterButtonC* first = BoosterButton(*play, "DoubleJumpBooster");
    BoosterButtonC* second = BoosterButton(*play, "HighJumpBooster");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->useGroup->ActiveSelf());

    Tap(first->gameObject());
    // 25 - 20 = 5.
    EXPECT_EQ(data->Coin(), 5);
    EXPECT_TRUE(first->isUse);
    EXPECT_TRUE(first->useGroup->ActiveSelf());
    EXPECT_FALSE(first->unuseGroup->ActiveSelf());
    EXPECT_FALSE(first->rewardButton->Interactable());
    EXPECT_EQ(TextAt(*play, "DoubleJumpBooster/InUse/CountDown/Time"), "30");
    // Each button follows its own booster: buying the first must leave the second idle and
    // tappable.
    EXPECT_FALSE(second->isUse);
    EXPECT_TRUE(second->unuseGroup->ActiveSelf());
    EXPECT_TRUE(second->rewardButton->Interactable());

    Tap(first->gameObject()); // in use: the button takes no second payment
    EXPECT_EQ(data->Coin(), 5);

    // 1500 frames of 0.02 s make the full 30 s; the frames of the second tap have already used a
    // little of it, so the booster has run out by the end.
    Run(1500, 0.02f); // the booster's 30 s
    EXPECT_FALSE(first->isUse);
    EXPECT_TRUE(first->unuseGroup->ActiveSelf());
    EXPECT_TRUE(first->rewardButton->Interactable());
}

TEST_F(PlayGUICHudTest, TheCountdownShowsWholeSecondsFreezesOnPauseAndRestarts) {
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    BoosterButtonC* button = BoosterButton(*play, "DoubleJumpBooster");
    ASSERT_NE(button, nullptr);
    // Switched on directly, with no purchase, so the countdown is tested by itself.
    button->useGroup->SetActive(true);
    CountDownGroupC& countDown = *button->countDown;
    const char* time = "DoubleJumpBooster/InUse/CountDown/Time";

    countDown.CountDown(10);
    EXPECT_EQ(TextAt(*play, time), "10") << "at once";
    EXPECT_EQ(countDown.progressImage->FillAmount(), 1.0f);
    // 26 frames are 0.52 s, leaving about 9.48 of 10: the text reads 9 and the fill is 0.948,
    // inside the tolerance around 0.95.
    Run(26, 0.02f); // 0.5 s
    EXPECT_EQ(TextAt(*play, time), "9");
    EXPECT_NEAR(countDown.progressImage->FillAmount(), 0.95f, 0.01f);

    Time::SetTimeScale(0); // a pause screen
    // Two seconds' worth of frames at time scale 0. A countdown on unscaled time would drop to
    // about 7.5 here.
    Run(100, 0.02f);
    EXPECT_EQ(TextAt(*play, time), "9");
    EXPECT_NEAR(countDown.progressImage->FillAmount(), 0.95f, 0.01f);
    // The scale is static and the rest of the test needs time to move again.
    Time::SetTimeScale(1);

    // Started while the first countdown still has over 9 s left. If the old one kept running, it
    // would write its 9 over the new value.
    countDown.CountDown(4);
    EXPECT_EQ(TextAt(*play, time), "4");
    Run(26, 0.02f); // 0.5 s
    EXPECT_EQ(TextAt(*play, time), "3") << "the new countdown alone writes";
    // About 3.48 of 4 is left, a fill of 0.87. The fill is measured against the new length, not
    // the earlier 10.
    EXPECT_NEAR(countDown.progressImage->FillAmount(), 0.875f, 0.01f);
    // 4 s against the 3.48 left: text and fill must stop at zero and not go below.
    Run(200, 0.02f); // past the end
    EXPECT_EQ(TextAt(*play, time), "0");
    EXPECT_EQ(countDown.progressImage->FillAmount(), 0.0f);
}

TEST_F(PlayGUICHudTest, TappingTheInvisibleSpotHidesTheHudAndTappingItAgainShowsIt) {
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->toggleAlphaButton);
    CanvasGroup* group = play->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Taken once, before the first tap, so every tap lands on the same point whether the HUD is
    // shown or hidden.
    const Vector2 spot = RectOf(play->toggleAlphaButton->gameObject()).ScreenRect().Center();
    const struct {
        bool showing;
        float alpha;
    } afterTap[] = {{false, 0}, {true, 1}, {false, 0}};
    for (const auto& expected : afterTap) {
        // Three taps cover hiding, showing and hiding again, so a button that works only once
        // would fail.
        EventSystem::SendPointer(0, spot, PointerPhase::Down);
        Step();
        EventSystem::SendPointer(0, spot, PointerPhase::Up);
        Step();
        EXPECT_EQ(play->isShowing, expected.showing);
        EXPECT_EQ(group->alpha, expected.alpha);
        // Alpha alone changes. If hiding also turned off interaction or raycasts for the group,
        // the next tap could not bring the HUD back.
        EXPECT_TRUE(group->interactable && group->blocksRaycasts) << "the hidden HUD still takes touches";
    }
}

using testsupport::Pixel;

// The HUD drawn offscreen at the phone reference size, over an empty scene.
class PlayGUICHudScreenshotTest : public PlayGUICHudTest {
protected:
    static constexpr int Width = 720;
    static constexpr int Height = 1280;

    void SetUp() override {
        PlayGUICHudTest::SetUp();
        // A failed Open ends SetUp here, before the renderer is fetched from it.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(Width, Height));
        renderer = offscreen.renderer.get();
    }
    // The reverse of SetUp: the scene goes first, while the renderer is still open, and the
    // renderer closes last.
    void TearDown() override {
        PlayGUICHudTest::TearDown();
        offscreen.Close();
    }
    // Pixels inside the object's rectangle that differ from the empty frame by more than `contrast`
    // (the sum over red, green and blue).
    int InkIn(PlayGUIC& play, const char* path, int contrast) const {
        // The caller must have captured a frame and set the background colour first, as both are
        // read here.
        const UIRect rect = RectOf(play.transform().Find(path)->gameObject()).ScreenRect();
        int ink = 0;
        // The lower edge is included and the upper one is not, so a rectangle from 10 to 20 counts
        // 10 rows.
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.Max().y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.Max().x); ++x) {
                const Pixel p = At(x, y);
                // The comparison adds 1 or 0. A pixel off by 6 in each channel sums to 18: ink at
                // a contrast of 15, but not at 60.
                ink += std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > contrast;
            }
        return ink;
    }
    // y up from the bottom, as the UI places things.
    Pixel At(int x, int y) const { return offscreen.AtScreen(static_cast<float>(x), static_cast<float>(y)); }

    testsupport::OffscreenRenderer offscreen;
    // Points into the offscreen renderer, which owns it; not to be used after Close.
    Renderer* renderer = nullptr;
    Pixel background{};
};

TEST_F(PlayGUICHudScreenshotTest, TheCoinBarHeightAndClockAreDrawnAtThePhoneSize) {
    data->SetCoin(1250);
    PlayerPrefs::SetInt("ShowTutorial", 1); // a player well into the climb closed the first-play hint long ago
    PlayGUIC* play = OpenHud();
    ASSERT_NE(play, nullptr);
    PlayerC::OnUpdateHeight.Invoke(37.5f);
    GameplayManagerC::OnUpdatePlayTime.Invoke(95);
    // The events have changed the texts; one frame lets the screen settle before it is captured.
    Step();
    ASSERT_NO_FATAL_FAILURE(offscreen.Capture());
    std::string error;
    // The picture is also kept in the test temp folder, so a failed check can be looked at by eye.
    EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + "skyclimb_play_hud.png", &error)) << error;
    // The middle of the screen stands for the empty frame, so no HUD element may cover it.
    background = At(Width / 2, Height / 2);
    // Dark panels over the dark empty frame, a bright coin and bright digits on them.
    const struct {
        const char* path;
        // Low for the dark panels, which barely differ from the frame, and high for the digits, so
        // that a panel without its text does not pass.
        int contrast;
        float share; // of the rectangle's pixels
    } cases[] = {{"CoinBar", 15, 0.6f},        {"HeightDisplay", 15, 0.6f},        {"TimeDisplay", 15, 0.6f},
                 {"CoinBar/Icon", 120, 0.5f}, {"CoinBar/Count", 250, 0.05f},    {"HeightDisplay/Height", 250, 0.05f},
                 {"TimeDisplay/Time", 250, 0.05f}, {"DoubleJumpBooster", 60, 0.5f}, {"HighJumpBooster", 60, 0.5f}};
    for (const auto& c : cases) {
        const UIRect rect = RectOf(play->transform().Find(c.path)->gameObject()).ScreenRect();
        // A rectangle of 100 by 40 with a share of 0.6 needs more than 2400 differing pixels.
        // Digits need only 0.05, as thin strokes fill little of their box.
        EXPECT_GT(InkIn(*play, c.path, c.contrast), static_cast<int>(rect.Width() * rect.Height() * c.share)) << c.path;
    }
    const UIRect coin = RectOf(play->transform().Find("CoinBar/Icon")->gameObject()).ScreenRect();
    // One pixel from the middle of the icon; red must beat blue by more than 80, which a grey or
    // white icon would not.
    const Pixel gold = At(static_cast<int>(coin.Center().x), static_cast<int>(coin.Center().y));
    EXPECT_GT(gold.r, gold.b + 80) << "a golden coin";
}

} // namespace
