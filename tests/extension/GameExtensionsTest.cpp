/*
 * Checks what happens at game start (frame rate, screen kept awake, login days), when the rate
 * screen is offered, and the saved player settings behind both. The functions under test are
 * static and keep their state in player prefs and static members, so the tests act through a call
 * and then read the prefs, the application or a hook. The fixture installs a counting hook for the
 * rate screen and sets the clock before a start, since the login logic reads the current time.
 */
#include "extension/GameExtensions.h"

#include "engine/core/GameObject.h"
#include "extension/FrameRateToggler.h"
#include "extension/gui/ToggleButton.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/DateTime.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PlayerDatas.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::DateTimeKind;
using KeloExtension::GameExtensions;
using KeloExtension::PlayerDatas;

namespace {

class GameExtensionsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameExtensions::openRateScreen = [this] { ++rateScreens; };
    }
    void TearDown() override {
        // The hooks are static and outlive the test, while the lambdas in them refer to the
        // fixture or to a test's local variable, so both are cleared.
        GameExtensions::openRateScreen = nullptr;
        GameExtensions::openUrl = nullptr;
        EngineFixture::TearDown();
    }
    // Plays one game start at a given local hour. The clock has to be fixed before OnGameStart
    // reads it.
    static void StartAt(int year, int month, int day, int hour) {
        DateTime::SetFixedNow(DateTime::FromDate(year, month, day, hour, 0, 0, DateTimeKind::Local));
        engine::LogCapture quiet;
        GameExtensions::OnGameStart();
    }
    int rateScreens = 0;
};

} // namespace

TEST_F(GameExtensionsTest, GameStartSetsTheFrameRateKeepsTheScreenAwakeAndLogs) {
    auto& app = engine::Application::Instance();
    app.SetScreenRefreshRate(90);
    engine::LogCapture log;
    GameExtensions::OnGameStart();
    EXPECT_EQ(app.TargetFrameRate(), 90);
    EXPECT_TRUE(app.KeepScreenAwake());
    EXPECT_TRUE(log.Contains("<color=#00FF00>KeloExtension init game</color>"));
}

// The settings screen's frame-rate button: the screen's own rate by default, 30 to save battery
// (never more than the screen gives), saved and applied at once, and read back at the next start.
TEST_F(GameExtensionsTest, TheFrameRateButtonSavesThirtyOrTheScreensOwnRate) {
    auto& app = engine::Application::Instance();
    app.SetScreenRefreshRate(90);
    engine::GameObject* object = engine::GameObject::Create("FrameRate");
    // Kept inactive until both components are attached, so that the object becomes active with the
    // button and its toggler already in place.
    object->SetActive(false);
    auto* button = object->AddComponent<KeloExtension::GUI::ToggleButton>();
    object->AddComponent<KeloExtension::GUI::FrameRateToggler>();
    object->SetActive(true);
    EXPECT_TRUE(button->isActive) << "a new player gets the smooth rate";

    button->OnClick();
    // The default of -1 tells a value that was never saved from a saved one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame_rate", -1), 30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    button->OnClick();
    // The saved 60 stands for the screen's own rate and is not a limit: on this 90 Hz screen the
    // target is 90.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame_rate", -1), 60);
    EXPECT_EQ(app.TargetFrameRate(), 90);

    const struct {
        int saved, screen, target;
    } starts[] = {{30, 60, 30}, {30, 24, 24}, {60, 60, 60}, {45, 60, 60}};
    // A saved 30 is capped by the screen, so 24 Hz gives 24. A saved 45, which the button never
    // writes, gives the screen's full rate.
    for (const auto& start : starts) {
        engine::PlayerPrefs::SetInt("frame_rate", start.saved);
        app.SetScreenRefreshRate(start.screen);
        engine::LogCapture quiet;
        GameExtensions::OnGameStart();
        EXPECT_EQ(app.TargetFrameRate(), start.target) << "saved " << start.saved << " on a " << start.screen << " Hz screen";
    }
}

TEST_F(GameExtensionsTest, LoginDaysCountDistinctCalendarDays) {
    StartAt(2024, 3, 1, 9);  // the first run of a fresh installation
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime::FromDate(2024, 3, 1, 9));

    StartAt(2024, 3, 1, 23);  // the same day
    EXPECT_FALSE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);

    // Only one hour after the previous start, yet a new day: the date is compared, not the time
    // elapsed.
    StartAt(2024, 3, 2, 0);  // just after midnight
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 2);

    StartAt(2024, 2, 1, 12);  // the clock went back: not a new day, but recorded
    EXPECT_FALSE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 2);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime::FromDate(2024, 2, 1, 12));

    engine::ResetEngine();
    EXPECT_FALSE(GameExtensions::IsFirstSessionInDay);
}

TEST_F(GameExtensionsTest, TheRateScreenIsOfferedOnTheFirstAndFifthTimeOnly) {
    std::vector<int> opened;
    for (int call = 1; call <= 6; ++call) {
        // RateApp returns nothing that is read here, so a rise in the hook's counter shows that
        // the screen was opened.
        const int before = rateScreens;
        GameExtensions::RateApp();
        if (rateScreens > before) opened.push_back(call);
    }
    EXPECT_EQ(opened, (std::vector<int>{1, 5}));
    // Calls that open nothing are counted as well.
    EXPECT_EQ(PlayerDatas::RateCount(), 6);
    EXPECT_FALSE(GameExtensions::CanRate());
}

TEST_F(GameExtensionsTest, AfterTheStorePageOpensTheRateScreenNeverShowsAgain) {
    std::string url;
    GameExtensions::openUrl = [&](const std::string& address) { url = address; };
    GameExtensions::RateApp();
    EXPECT_EQ(rateScreens, 1);
    GameExtensions::OpenGoogleStore();
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    EXPECT_TRUE(url.ends_with("/store/apps/details?id=" + engine::Application::Instance().Identifier())) << url;
    // Five more calls bring the total to six, past the fifth, which would have opened the screen
    // again had the app not been marked as rated.
    for (int i = 0; i < 5; ++i) GameExtensions::RateApp();
    EXPECT_EQ(rateScreens, 1);
}

TEST_F(GameExtensionsTest, PlayerDatasDefaultsAndTheVibrationEvent) {
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 0);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime());
    EXPECT_EQ(PlayerDatas::DayLogin(), 0);

    std::vector<bool> raised;
    // The event passes on the new value, and it is expected once per change.
    PlayerDatas::OnChangeVibrateSettingCallback.Subscribe([&](bool value) { raised.push_back(value); });
    PlayerDatas::SetCanVibrate(false);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("can_vibrate", -1), 0);
}

TEST_F(GameExtensionsTest, ProductNameSimplified) {
    EXPECT_EQ(GameExtensions::ProductNameSimplified(), "skyclimb");
}
