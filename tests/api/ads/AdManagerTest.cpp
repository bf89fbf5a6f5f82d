#include "api/ads/AdSavedSettings.h"
#include "api/remoteconfig/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/services/Attribution.h"
#include "engine/services/DateTime.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/RemoteConfig.h"
#include "support/InstantAdNetwork.h"
#include "tests/api/ads/AdsFixture.h"

#include <cmath>
#include <vector>

using namespace engine;
using API::Ads::AdManager;

namespace {

class AdManagerTest : public testsupport::AdsFixture {
protected:
    // Starts the manager and waits until the start-up advert decision is over and, when
    // `loaded`, the first interstitial and rewarded adverts are in.
    template <class F>
    AdManager& Ready(F prepare, bool loaded = true) {
        AdManager* ads = StartAds(prepare);
        EXPECT_NE(ads, nullptr);
        EXPECT_EQ(ads->Configs().Mediation.InterID, "house-interstitial") << "the scene's configuration";
        EXPECT_TRUE(RunUntil([&] {
            return ads->IsAdsInited() && StartUpAdvertDecided(*ads) && !Network().Showing() &&
                   (!loaded || (ads->IsInterReady() && ads->IsRewardedReady()));
        }));
        return *ads;
    }
    AdManager& Ready() {
        return Ready([](AdManager&) {});
    }
    // Watches the advert on screen until the player closes it.
    static void WatchToTheEnd() {
        ASSERT_NE(Network().Showing(), nullptr);
        ASSERT_TRUE(RunUntil([] { return Network().Showing() == nullptr; }));
    }
};

// The interstitial interval (the shipped one) counts from start-up, from the last interstitial
// and from any rewarded advert; inside it no advert shows and the callback runs one frame later.
TEST_F(AdManagerTest, InterstitialsKeepTheirDistanceFromStartUpAndFromEveryOtherAdvert) {
    struct Case {
        const char* story;
        const char* before; // "", "interstitial" or "rewarded": the advert watched first
        float wait;         // share of the interval after it (or after start-up) before asking
        bool shown;
    };
    const Case cases[] = {
        {"right after start-up", "", 0.1f, false},
        {"a full interval after start-up", "", 1.02f, true},
        {"soon after an interstitial", "interstitial", 0.5f, false},
        {"an interval after an interstitial", "interstitial", 1.05f, true},
        {"soon after a rewarded advert", "rewarded", 0.5f, false},
        {"an interval after a rewarded advert", "rewarded", 1.05f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        AdManager& ads = Ready();
        const float interval = static_cast<float>(ads.RemoteSettings.TimeBetweenShowFull);
        ASSERT_GT(interval, 10.0f);
        if (std::string(c.before) == "interstitial") {
            RunSeconds(interval);
            ads.ShowFull("new_land", nullptr);
            WatchToTheEnd();
        } else if (std::string(c.before) == "rewarded") {
            ads.ShowRewardedVideo("get_x", nullptr);
            WatchToTheEnd();
        }
        ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); }));
        RunSeconds(c.wait * interval - (std::string(c.before).empty() ? Time::UnscaledTime() : 0));
        int closed = 0;
        ads.ShowFull("no_go_back", [&] { ++closed; });
        ASSERT_EQ(Network().Showing() != nullptr, c.shown);
        Step();
        EXPECT_EQ(closed, c.shown ? 0 : 1) << "with no advert the callback runs one frame later";
        if (c.shown) {
            ASSERT_TRUE(RunUntil([] { return Network().Showing()->CountdownOver(); }));
            Network().Showing()->closeButton->Press();
            EXPECT_EQ(closed, 0) << "a frame after the advert closes";
            Step();
            EXPECT_EQ(closed, 1);
        }
        Run(3);
        EXPECT_EQ(closed, 1) << "once";
    }
}

// A newer request replaces a callback still waiting; the replaced one never runs.
TEST_F(AdManagerTest, ANewerInterstitialRequestReplacesTheCallbackStillWaiting) {
    AdManager& ads = Ready();
    std::vector<int> ran;
    ads.ShowFull("a", [&] { ran.push_back(1); });
    ads.ShowFull("b", [&] { ran.push_back(2); });
    Run(3);
    EXPECT_EQ(ran, std::vector<int>{2});
}

// A full-screen advert covers the game as the phone's own advert screen would: the game's clock
// stands still under it (no fixed step, no game-time wait), while the advert itself counts down.
TEST_F(AdManagerTest, TheGameStandsStillUnderAFullScreenAdvert) {
    AdManager& ads = Ready();
    const double gameTime = Time::ScaledTimeAsDouble();
    bool waited = false;
    ads.ShowRewardedVideo("get_x", nullptr);
    ASSERT_NE(Network().Showing(), nullptr);
    ads.StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSeconds(0.5f);
        done = true;
    }(waited));
    for (int i = 0; i < 40; ++i) Step(0.05f);
    EXPECT_EQ(Time::ScaledTimeAsDouble(), gameTime);
    EXPECT_FALSE(waited) << "a game-time wait does not run on under the advert";
    WatchToTheEnd();
    RunSeconds(0.6f);
    EXPECT_GT(Time::ScaledTimeAsDouble(), gameTime + 0.5);
    EXPECT_TRUE(waited);
}

TEST_F(AdManagerTest, RewardedAdvertsGrantOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* story;
        bool cheating;
        bool loaded;
        bool watchToEnd;
        bool answeredAtOnce;
        bool earned;
    };
    const Case cases[] = {
        {"nothing loaded", false, false, false, true, false},
        {"cheat mode", true, false, false, true, true},
        {"closed early with the back key", false, true, false, false, false},
        {"watched to the end", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        if (!c.loaded) network->rewarded.fillRate = 0;
        AdManager* ads = &Ready([&](AdManager& m) { m.IsCheating = c.cheating; }, c.loaded);
        std::vector<std::string> calls;
        AdManager::OnCallShowAds.Subscribe(
            [&](const std::string& type, const std::string& placement, bool hasAds) {
                calls.push_back(type + ":" + placement + ":" + (hasAds ? "ads" : "none"));
            });
        std::vector<bool> answers;
        ads->ShowRewardedVideo("go_back", [&](bool earned) { answers.push_back(earned); });
        EXPECT_EQ(calls, std::vector<std::string>{std::string("rewarded:go_back:") + (c.loaded ? "ads" : "none")});
        if (c.answeredAtOnce) {
            EXPECT_EQ(answers, std::vector<bool>{c.earned}) << "in the same frame";
            if (!c.cheating) {
                EXPECT_TRUE(Network().IsLoading(AdFormat::Rewarded)) << "a load starts";
            }
            continue;
        }
        ASSERT_NE(Network().Showing(), nullptr);
        if (c.watchToEnd) {
            WatchToTheEnd();
        } else {
            RunSeconds(2);
            Input::InjectKey(Key::Escape, true);
            Step();
            Input::InjectKey(Key::Escape, false);
            ASSERT_EQ(Network().Showing(), nullptr);
            EXPECT_TRUE(answers.empty()) << "a frame after the hidden notification";
        }
        Step();
        Run(30);
        EXPECT_EQ(answers, std::vector<bool>{c.earned}) << "once";
    }
}

// Interstitial loads that fail are tried again after 2, 4, 8, 16, 32, 64 and 64 seconds; a load
// that fills starts the series again.
TEST_F(AdManagerTest, FailedInterstitialLoadsBackOffAndALoadResetsTheSeries) {
    network->interstitial.fillRate = 0;
    network->interstitial.loadLatency = 0;
    std::vector<double> failures;
    AdMediation::Current().Events(AdFormat::Interstitial).OnLoadFailed.Subscribe(
        [&](const std::string&, const AdError&) { failures.push_back(Time::UnscaledTimeAsDouble()); });
    AdManager& ads = Ready([](AdManager&) {}, false);
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 8; }, 400));
    std::vector<int> waits;
    for (size_t i = 1; i < failures.size(); ++i) waits.push_back(static_cast<int>(std::lround(failures[i] - failures[i - 1])));
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));

    network->interstitial.fillRate = 1;
    ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); }, 100));
    network->interstitial.fillRate = 0;
    failures.clear();
    ads.ShowFull("ad_break", nullptr);
    WatchToTheEnd(); // the advert closes and the next load starts, and fails
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 2; }, 100));
    EXPECT_EQ(std::lround(failures[1] - failures[0]), 2);
}

// Rewarded loads that fail are tried again at once, three times in a row at most; a load that
// fills resets the count.
TEST_F(AdManagerTest, FailedRewardedLoadsRetryAtOnceThreeTimes) {
    network->rewarded.fillRate = 0;
    int failures = 0;
    AdMediation::Current().Events(AdFormat::Rewarded).OnLoadFailed.Subscribe(
        [&](const std::string&, const AdError&) { ++failures; });
    AdManager& ads = Ready([](AdManager&) {}, false);
    RunSeconds(60);
    EXPECT_EQ(failures, 4) << "the first load and three retries";

    network->rewarded.fillRate = 1;
    ads.ShowRewardedVideo("x", nullptr); // nothing loaded: a load starts
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }));
    network->rewarded.fillRate = 0;
    failures = 0;
    ads.ShowRewardedVideo("x", nullptr);
    WatchToTheEnd();
    RunSeconds(60);
    EXPECT_EQ(failures, 4);
}

TEST_F(AdManagerTest, TheThirdBannerClickHidesTheBannerForTheRun) {
    AdManager& ads = Ready();
    ads.ShowBanner();
    ASSERT_TRUE(RunUntil([] { return Network().BannerStrip() != nullptr; }));
    LogCapture log;
    for (int click = 0; click < 3; ++click) {
        ASSERT_NE(Network().BannerStrip(), nullptr) << "click " << click;
        Network().BannerStrip()->GetComponentInChildren<Button>()->Press();
        Step();
    }
    EXPECT_EQ(Network().BannerStrip(), nullptr);
    EXPECT_TRUE(ads.IsAdsLeaveApp());
    ads.ShowBanner();
    Step();
    EXPECT_EQ(Network().BannerStrip(), nullptr);
    EXPECT_TRUE(log.Contains("Can't Request Banner"));
}

// Cheat mode shows no interstitial, banner or app-open advert.
TEST_F(AdManagerTest, CheatModeShowsNoInterstitialBannerOrAppOpenAdvert) {
    API::Ads::AdSavedSettings::SetIsSkippedAOA(true); // not the first start, which would skip it anyway
    AdManager* ads = StartAds([](AdManager& m) { m.IsCheating = true; });
    ASSERT_TRUE(RunUntil([&] { return ads->IsAdsInited() && ads->IsInterReady(); }));
    EXPECT_TRUE(ads->IsAOAShowed()) << "the first app-open advert that loads is refused";
    RunSeconds(ads->RemoteSettings.TimeBetweenShowFull + 1.0f);
    EXPECT_FALSE(ads->CanShowFull());
    int closed = 0;
    ads->ShowFull("ad_break", [&] { ++closed; });
    ads->ShowBanner();
    Run(2);
    EXPECT_EQ(Network().Showing(), nullptr);
    EXPECT_EQ(Network().BannerStrip(), nullptr);
    EXPECT_EQ(closed, 1);
}

// The start-up app-open advert: shown when it loads within the start window, and the decision
// is over when the player closes it; not on the very first start when that is asked for (the
// decision then stays open and the loading screen ends on its own time limit); when nothing has
// loaded by the end of the window, the window closes the decision and a later advert waits for
// the next return to the game.
TEST_F(AdManagerTest, TheStartUpAppOpenDecision) {
    struct Case {
        const char* story;
        bool skipFirstLogin;
        bool skippedBefore;
        float loadLatency;
        bool shown;
        float decidedAt; // seconds after start when IsAOAShowed turns true; 0: never; -1: the window's end
    };
    const Case cases[] = {
        {"loads in time", false, false, 1.5f, true, 5},
        {"first start of an installation, skip asked for", true, false, 1.5f, false, 0},
        {"second start, skip asked for", true, true, 1.5f, true, 5},
        {"loads after the start window", false, false, 12, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        network->appOpen.loadLatency = c.loadLatency;
        if (c.skippedBefore) API::Ads::AdSavedSettings::SetIsSkippedAOA(true);
        AdManager* ads = StartAds([&](AdManager& m) { m.RemoteSettings.SkipAOAInFirstTimeLogin = c.skipFirstLogin; });
        bool everShown = false;
        float decidedAt = 0;
        while (Time::UnscaledTime() < 20) {
            everShown |= Network().Showing() != nullptr;
            if (ads->IsAOAShowed() && decidedAt == 0) decidedAt = Time::UnscaledTime();
            PlayerStep();
        }
        EXPECT_EQ(everShown, c.shown);
        ASSERT_LT(ads->RemoteSettings.MaxTimeLoadAOAInStart, 12.0f);
        EXPECT_NEAR(decidedAt, c.decidedAt < 0 ? ads->RemoteSettings.MaxTimeLoadAOAInStart : c.decidedAt, 0.25f);
        EXPECT_EQ(API::Ads::AdSavedSettings::IsSkippedAOA(), c.skipFirstLogin);
        EXPECT_TRUE(Network().IsReady(AdFormat::AppOpen, ads->Configs().Mediation.AppOpenAdsID) || c.shown)
            << "an advert that came too late waits for the next return";
    }
}

// Returning to the game from an advert shows no app-open advert; a later return, at least the
// refocus interval after the last one, does.
TEST_F(AdManagerTest, ReturningFromAnAdvertShowsNoAppOpenAdvertButALaterReturnDoes) {
    DateTime now = DateTime::FromDate(2026, 5, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime::SetFixedNow(now);
    network->appOpen.loadLatency = 30; // keeps the first app-open advert out of the start
    AdManager& ads = Ready();
    ASSERT_TRUE(RunUntil([&] { return Network().IsReady(AdFormat::AppOpen, ads.Configs().Mediation.AppOpenAdsID); }));
    RunSeconds(ads.RemoteSettings.TimeBetweenShowFull + 1.0f);
    ads.ShowFull("ad_break", nullptr); // leaves the game while the advert is up
    WatchToTheEnd();
    EXPECT_EQ(Network().Showing(), nullptr) << "back from the advert: nothing";
    EXPECT_FALSE(ads.IsAdsLeaveApp());

    Application::Instance().Pause(true);
    DateTime::SetFixedNow(DateTime(now.TicksCount() + 60 * DateTime::TicksPerSecond, now.Kind()));
    Application::Instance().Pause(false);
    ASSERT_NE(Network().Showing(), nullptr) << "a plain return shows the app-open advert";
    Network().Showing()->Close();
    Step();

    Application::Instance().Pause(true);
    DateTime::SetFixedNow(DateTime(now.TicksCount() + 63 * DateTime::TicksPerSecond, now.Kind()));
    RunUntil([&] { return Network().IsReady(AdFormat::AppOpen, ads.Configs().Mediation.AppOpenAdsID); });
    Application::Instance().Pause(false);
    EXPECT_EQ(Network().Showing(), nullptr) << "within the refocus interval of the last one";
}

// The pacing document comes from the remote value under the configured key; it is cached and
// used from the cache at the next start. A document that is empty, does not parse or asks for
// values out of range changes nothing.
TEST_F(AdManagerTest, TheRemotePacingDocumentIsAppliedCachedAndValidated) {
    struct Case {
        const char* story;
        const char* document;
        int timeBetweenShowFull; // in force afterwards; 0: the shipped value stays
    };
    const Case cases[] = {
        {"a document", "{\"TimeBetweenShowFull\": 45,\r\n \"MaxClickBanner\": 5}", 45},
        {"an empty value", "", 0},
        {"truncated JSON", "{\"TimeBetweenShowFull\": 4", 0},
        {"a wrong kind of value", "{\"TimeBetweenShowFull\": \"soon\"}", 0},
        {"a value out of range", "{\"MaxTimeLoadAOAInStart\": 1e30}", 0},
        {"not an object", "[1, 2]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        AdManager* ads = StartAds();
        const API::Ads::AdsRemoteSetting shipped = ads->RemoteSettings;
        const int expected = c.timeBetweenShowFull ? c.timeBetweenShowFull : shipped.TimeBetweenShowFull;
        ASSERT_NE(shipped.TimeBetweenShowFull, 45);
        RemoteConfig::Get().SetFetched({{"test_android", c.document}});
        RemoteConfig::Get().Activate();
        API::RemoteConfig::RemoteConfigManager::OnFetchComplete.Invoke();
        EXPECT_TRUE(ads->SettingComplete());
        EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, expected);
        // A document replaces the whole record; the values it leaves out are a new record's.
        EXPECT_EQ(ads->RemoteSettings.MaxTimeLoadAOAInStart,
                  c.timeBetweenShowFull ? API::Ads::AdsRemoteSetting{}.MaxTimeLoadAOAInStart : shipped.MaxTimeLoadAOAInStart);

        // The next start reads the cache before any remote value arrives.
        const std::string cached = PlayerPrefs::GetString("Settings");
        ResetEngine();
        SetUp();
        if (!cached.empty()) PlayerPrefs::SetString("Settings", cached);
        EXPECT_EQ(StartAds()->RemoteSettings.TimeBetweenShowFull, expected);
    }
}

// Every paid impression of every format is reported once, and tracked by the scene's
// attribution logger.
TEST_F(AdManagerTest, EveryPaidImpressionIsReported) {
    std::vector<std::string> paid;
    AdManager& ads = Ready();
    AdManager::OnMediationAdsRevenuePaid.Subscribe([&](const AdInfo& info) {
        paid.push_back(std::string(AdFormatName(info.format)) + ":" + info.networkName);
        EXPECT_GT(info.revenue, 0);
    });
    const int trackedBefore = Attribution::Get().Tracked();
    ads.ShowBanner();
    RunSeconds(ads.RemoteSettings.TimeBetweenShowFull + 1.0f);
    ads.ShowFull("ad_break", nullptr);
    WatchToTheEnd();
    ads.ShowRewardedVideo("x", nullptr);
    WatchToTheEnd();
    EXPECT_EQ(paid, (std::vector<std::string>{"BANNER:SkyclimbHouse", "INTER:SkyclimbHouse", "REWARDED:SkyclimbHouse"}));
    EXPECT_TRUE(Attribution::Get().IsStarted()) << "started once the ad service was ready";
    EXPECT_EQ(Attribution::Get().Tracked() - trackedBefore, 3) << "one revenue record each";
}

// The SDK key is a setting; it never reaches the log.
TEST_F(AdManagerTest, TheSdkKeyNeverReachesTheLog) {
    LogCapture log;
    Log::SetLevel(LogLevel::Debug);
    AdManager& ads = Ready();
    RunSeconds(ads.RemoteSettings.TimeBetweenShowFull + 1.0f);
    ads.ShowFull("ad_break", nullptr);
    WatchToTheEnd();
    ASSERT_FALSE(log.Lines().empty());
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("x7Kp2Zr9"), std::string::npos) << line;
        EXPECT_EQ(line.find(AttributionToken), std::string::npos) << line;
    }
}

// The local ad network needs no key: with no setting at all the house adverts load and a watched
// rewarded advert grants. A real network that a port installs needs its key: given the key it is
// the one used; without one the local network takes its place.
TEST_F(AdManagerTest, AFreshInstallPlaysHouseAdvertsAndAKeySelectsTheInstalledNetwork) {
    struct Case {
        const char* story;
        bool keySet;
        bool realNetworkInstalled;
        bool localNetworkUsed;
    };
    const Case cases[] = {
        {"fresh install", false, false, true},
        {"a real network but no key", false, true, true},
        {"a real network and its key", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        if (!c.keySet) ServiceSettings::Mutable().adSdkKey.clear();
        if (c.realNetworkInstalled) AdMediation::Install(std::make_unique<testsupport::InstantAdNetwork>());
        AdManager& ads = *StartAds();
        auto* local = dynamic_cast<LocalAdNetwork*>(&AdMediation::Current());
        EXPECT_EQ(local != nullptr, c.localNetworkUsed);
        ASSERT_TRUE(RunUntil([&] {
            return ads.IsAdsInited() && StartUpAdvertDecided(ads) && ads.IsRewardedReady() && !(local && local->Showing());
        }));
        std::vector<bool> answers;
        ads.ShowRewardedVideo("get_coins", [&](bool earned) { answers.push_back(earned); });
        if (local) WatchToTheEnd();
        Run(2);
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
}

} // namespace
