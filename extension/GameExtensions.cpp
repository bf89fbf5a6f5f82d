/*
 * Applies the start-up settings and keeps the login-day and rating counts. The counts live in
 * `PlayerDatas`, while the first-session flag is a static that lasts only for the run. The rate
 * screen and web addresses are reached through callbacks, each tested for being empty before it is
 * called.
 */
#include "extension/GameExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/math/Saturating.h"
#include "engine/services/DateTime.h"
#include "extension/DateTimeExtension.h"
#include "extension/KeloLogger.h"
#include "extension/PlayerDatas.h"

#include <algorithm>
#include <cctype>

namespace KeloExtension {
namespace {

// The constant exists only to run the lambda during static initialisation; the hook clears the
// static flag, which would otherwise outlive an engine reset.
[[maybe_unused]] const bool gResetHookAdded = [] {
    engine::AddResetHook([] { GameExtensions::IsFirstSessionInDay = false; });
    return true;
}();

} // namespace

void GameExtensions::OnGameStart() {
    KeloLogger::Log("KeloExtension init game", engine::Color::Green());
    SetMobileFPS();
    engine::Application::Instance().SetKeepScreenAwake(true);
    CheckFirstSession();
}

void GameExtensions::SetMobileFPS() {
    engine::Application& app = engine::Application::Instance();
    const int screen = app.ScreenRefreshRate();
    const bool saving = PlayerDatas::FrameRate() == PlayerDatas::SavingFrameRate;
    // With a saving rate of 30, a 60 Hz screen is held to 30 and a 24 Hz one stays at 24. An
    // unknown rate (zero or less) gives 30 when saving and is otherwise passed on unchanged.
    app.SetTargetFrameRate(saving && (screen <= 0 || screen > PlayerDatas::SavingFrameRate) ? PlayerDatas::SavingFrameRate : screen);
}

void GameExtensions::CheckFirstSession() {
    const engine::DateTime now = engine::DateTime::Now();
    // Must come before `SetLastTimeLogin` below; the other way round, `now` would be compared with
    // itself and no day would ever count as new.
    IsFirstSessionInDay = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    if (IsFirstSessionInDay) PlayerDatas::SetDayLogin(engine::math::AddSaturated(PlayerDatas::DayLogin(), 1));
    PlayerDatas::SetLastTimeLogin(now);
}

void GameExtensions::RateApp() {
    // Counted before `CanRate` reads it, so the first call sees 1 and can make the offer.
    // Saturation stops the count at its maximum instead of overflowing.
    PlayerDatas::SetRateCount(engine::math::AddSaturated(PlayerDatas::RateCount(), 1));
    if (CanRate() && !PlayerDatas::IsRatedApp() && openRateScreen) openRateScreen();
}

bool GameExtensions::CanRate() {
    const int count = PlayerDatas::RateCount();
    return count == 1 || count == 5;
}

void GameExtensions::OpenGoogleStore() {
    PlayerDatas::SetIsRatedApp(true);
    const std::string url = StorePageUrl();
    if (openUrl) openUrl(url);
    else engine::Log::Info("Store page: " + url);
}

std::string GameExtensions::ProductNameSimplified() {
    std::string name = engine::Application::Instance().ProductName();
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values. "My Game"
    // becomes "my_game".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return c == ' ' ? '_' : static_cast<char>(std::tolower(c));
    });
    return name;
}

std::string GameExtensions::StorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::Instance().Identifier();
}

} // namespace KeloExtension
