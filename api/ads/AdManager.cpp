/*
 * Runs the game's adverts on the mediation service, from initialisation through loading and
 * showing to calling the game back. SetUp applies cached pacing settings, attaches the service
 * handlers and starts the app-open timer; OnAdsInitialised then sends the first load requests.
 * After that the service's events drive the flow: a closed advert triggers the next load, and the
 * game's stored callback runs from a routine one frame later. Interstitial and rewarded events
 * share lastTimeShowFull, so either kind holds back the next interstitial. A fetched remote
 * document can replace the pacing settings while the manager is running.
 */
#include "api/ads/AdManager.h"

#include "api/ads/AdSavedKeys.h"
#include "api/ads/AdSavedSettings.h"
#include "api/logevent/MyAPIExtention.h"
#include "api/remoteconfig/RemoteConfigHelper.h"
#include "api/remoteconfig/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/services/Attribution.h"
#include "engine/core/Time.h"
#include "engine/services/DateTime.h"
#include "engine/services/ServiceSettings.h"
#include "extension/KeloLogger.h"
#include "extension/PreferenceStoreJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace API::Ads {

// This list repeats the eleven data members of AdsRemoteSetting, which its Describe lists too, so
// a new setting has to be considered in all three places.
KELO_SAVED_RECORD(AdsRemoteSetting, IsShowBanner, IsBannerInStart, MaxClickBanner, TimeBetweenShowFull, MaxClickFull,
                  MaxClickVideo, IsShowAOA, MaxTimeLoadAOAInStart, TimeBetweenRefocusShow, IsRefocusShowAds,
                  SkipAOAInFirstTimeLogin)

namespace {

using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediation;
using KeloExtension::PreferenceStoreExtension;

// Unscaled time keeps the pacing interval running while the game is paused with time scale 0.
double Now() { return engine::Time::UnscaledTimeAsDouble(); }

// Resumes in the next frame, even when started inside a frame's updates.
engine::WaitUntil NextFrame() {
    // The frame number is captured when the wait is created, so the condition cannot hold until
    // the counter has moved past it.
    return engine::WaitUntil([frame = engine::Time::FrameCount()] { return engine::Time::FrameCount() > frame; });
}

// A key of the right shape: 86 letters and digits. The key itself is never written anywhere.
bool LooksLikeSdkKey(const std::string& key) {
    // The cast to unsigned char matters because std::isalnum has undefined behaviour for negative
    // values, which a plain char can hold for non-ASCII bytes.
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The cached pacing document, when one is stored and reads as a usable record.
std::optional<AdsRemoteSetting> CachedSettings() {
    if (!engine::PlayerPrefs::HasKey(AdSavedKeys::Settings)) return std::nullopt;
    AdsRemoteSetting fallback;
    // Problem() rejects a negative interval, so a read that hands back this fallback ends as
    // nullopt below. Without the marker, the built-in defaults would pass for a stored document.
    fallback.TimeBetweenShowFull = -1; // marks "did not read"
    AdsRemoteSetting cached = PreferenceStoreExtension::GetValue(AdSavedKeys::Settings, fallback);
    if (!cached.Problem().empty()) return std::nullopt;
    return cached;
}

} // namespace

void AdManager::Log(const std::string& line) const {
    if (showLog) KeloExtension::KeloLogger::Log("[Ad Manager] " + line, engine::Color{1, 0, 1, 1});
}

std::string AdManager::InfoText(const AdInfo& info) const {
    return info.adUnitIdentifier + " " + info.networkName + " " + engine::AdFormatName(info.format) + " " +
           info.adUnitIdentifier;
}

void AdManager::SetUp() {
    Singleton::SetUp();
    // Connected before InitAds so that a fetch finishing during or after initialisation is
    // noticed.
    subscriptions.Add(RemoteConfig::RemoteConfigManager::OnFetchComplete, [this] { OnRemoteInitComplete(); });
    // Applied before the app-open routine starts, because its waiting time is passed by value. A
    // remote document that arrives later does not change the length of that wait.
    if (auto cached = CachedSettings()) RemoteSettings = *cached;
    InitAds();
    StartCoroutine(IEWaitAOA(RemoteSettings.MaxTimeLoadAOAInStart));
}

void AdManager::OnDestroy() {
    // The handlers capture this, so they must be disconnected before the object goes away;
    // otherwise a later event would call into a destroyed manager.
    subscriptions.Clear();
    Singleton::OnDestroy();
}

void AdManager::InitAds() {
    MediationConfigs& mediation = AndroidConfigs.Mediation;
    Log("InitAds");
    Log("Show full id: " + mediation.InterID);
    Log("RV id: " + mediation.RewardedID);
    Log("Banner id: " + mediation.BannerID);
    Log("AOA id: " + mediation.AppOpenAdsID);
    // Starts the pacing interval at launch: with the default of 20, no interstitial is allowed in
    // the first 20 seconds, although none has been shown yet.
    lastTimeShowFull = Now();
    // The key and the token are settings supplied with the build, never part of the content.
    const engine::ServiceSettings& settings = engine::ServiceSettings::Get();
    // A value already present in the configuration wins; the build's service settings only fill an
    // empty one. The same holds for the attribution token.
    if (mediation.SdkKey.empty()) mediation.SdkKey = settings.adSdkKey;
    if (AndroidConfigs.AttributionAppToken.empty()) AndroidConfigs.AttributionAppToken = settings.attributionAppToken;
    // The local ad network needs no key, so adverts work on a fresh install; a key selects the
    // real network a port installs.
    if (mediation.SdkKey.empty()) Log("No SDK key is set: house adverts of the local ad network");
    else if (!LooksLikeSdkKey(mediation.SdkKey)) Log("The SDK key setting is not 86 letters and digits");
    AdMediation& service = AdMediation::ForSdkKey(mediation.SdkKey);
    // The order matters: handlers first, then the key, then Initialize, so that events raised
    // during initialisation already have a listener.
    SubscribeService(service);
    service.SetSdkKey(mediation.SdkKey);
    service.Initialize([this](const engine::SdkConfiguration& configuration) { OnAdsInitialised(configuration); });
}

void AdManager::SubscribeService(AdMediation& service) {
    SubscribeInterstitial(service.Events(AdFormat::Interstitial));
    SubscribeRewarded(service.Events(AdFormat::Rewarded));
    SubscribeAppOpen(service.Events(AdFormat::AppOpen));
    SubscribeBanner(service.Events(AdFormat::Banner));
}

void AdManager::SubscribeInterstitial(engine::AdEvents& inter) {
    subscriptions.Add(inter.OnDisplayed, [this](const AdInfo& info) {
        // The interval is restarted here and again in OnHidden, so the time the player spends
        // looking at the advert does not count towards it.
        lastTimeShowFull = Now();
        OnInterShowed.Invoke();
        Log("AdDisplayed " + InfoText(info));
    });
    subscriptions.Add(inter.OnLoaded, [this](const AdInfo& info) {
        curRetryFull = 0;
        Log("AdLoaded " + InfoText(info));
    });
    subscriptions.Add(inter.OnLoadFailed, [this](const std::string&, const engine::AdError& error) {
        Log("Interstitial failed to load: " + error.codeName);
        curRetryFull += 1;
        // The wait doubles with each failure in a row and stops growing at the sixth: 2, 4, 8, 16,
        // 32, then 64 seconds. A successful load sets the count back to 0, so the next failure
        // waits 2 seconds again.
        StartCoroutine(IEWaitLoadFull(std::pow(2.0f, static_cast<float>(std::min(6, curRetryFull)))));
    });
    subscriptions.Add(inter.OnDisplayFailed, [this](const AdInfo&, const engine::AdError& error) {
        engine::Log::Error("[Ad Manager] " + error.message);
        LoadFull();
        // A failed display also completes the request, so a game flow that waits for the
        // interstitial's callback carries on.
        StartCoroutine(IEFullClosed());
    });
    subscriptions.Add(inter.OnHidden, [this](const AdInfo&) {
        lastTimeShowFull = Now();
        LoadFull();
        StartCoroutine(IEFullClosed());
        // The stored count stops at 3, so later adverts cause no more writes to the store.
        if (AdSavedSettings::NumInterShowed() < 3) AdSavedSettings::SetNumInterShowed(AdSavedSettings::NumInterShowed() + 1);
    });
    subscriptions.Add(inter.OnClicked, [this](const AdInfo&) {
        // Marks the coming return to the game as caused by an advert; OnApplicationPause uses this
        // up instead of showing an app-open advert.
        isAdsLeaveApp = true;
        numClickFull += 1;
    });
    subscriptions.Add(inter.OnRevenuePaid, [](const AdInfo& info) { OnMediationAdsRevenuePaid.Invoke(info); });
}

void AdManager::SubscribeRewarded(engine::AdEvents& rewarded) {
    subscriptions.Add(rewarded.OnRewardReceived, [this](const AdInfo&) {
        // Cleared before the advert closes, so that the OnHidden handler does not also report the
        // request as unrewarded.
        triggerCompleteMethod = false;
        LoadRewarded();
        DeliverReward(true);
        if (AdSavedSettings::NumRewardShowed() < 3) AdSavedSettings::SetNumRewardShowed(AdSavedSettings::NumRewardShowed() + 1);
    });
    subscriptions.Add(rewarded.OnHidden, [this](const AdInfo&) {
        lastTimeShowFull = Now();
        LoadRewarded();
        // Still set only when no reward came for this request, which means the player closed the
        // advert early and the callback gets false.
        if (triggerCompleteMethod) DeliverReward(false);
    });
    subscriptions.Add(rewarded.OnDisplayed, [this](const AdInfo&) {
        OnVideoShowed.Invoke();
        lastTimeShowFull = Now();
    });
    subscriptions.Add(rewarded.OnClicked, [this](const AdInfo&) {
        isAdsLeaveApp = true;
        numClickReward += 1;
    });
    subscriptions.Add(rewarded.OnLoadFailed, [this](const std::string&, const engine::AdError& error) {
        Log("Rewarded ad failed to load with error code: " + error.codeName);
        // Retries follow at once, without a delay, and end after maxRetryCount (3) failures in a
        // row. A successful load resets the count; ShowRewardedVideo also starts a load when
        // nothing is ready.
        if (currentRetryRewardedVideo < maxRetryCount) {
            currentRetryRewardedVideo += 1;
            LoadRewarded();
        }
    });
    subscriptions.Add(rewarded.OnLoaded, [this](const AdInfo&) { currentRetryRewardedVideo = 0; });
    subscriptions.Add(rewarded.OnDisplayFailed, [this](const AdInfo&, const engine::AdError& error) {
        Log("Rewarded ad failed to display with error code: " + error.codeName);
        LoadRewarded();
    });
    subscriptions.Add(rewarded.OnRevenuePaid, [](const AdInfo& info) { OnMediationAdsRevenuePaid.Invoke(info); });
}

void AdManager::SubscribeAppOpen(engine::AdEvents& appOpen) {
    // Runs on every app-open load, including the reloads after a close, but CheckShowFirstAOA acts
    // only on the first.
    subscriptions.Add(appOpen.OnLoaded, [this](const AdInfo&) { CheckShowFirstAOA(); });
    subscriptions.Add(appOpen.OnHidden, [this](const AdInfo&) {
        LoadAppOpen();
        isAOAShowed = true;
        Log("AOA Hidden");
    });
    subscriptions.Add(appOpen.OnLoadFailed, [this](const std::string&, const engine::AdError& error) {
        Log("LoadAOAFailed: " + std::to_string(error.code) + " " + error.codeName + " - " + error.message);
        LoadAppOpen();
    });
    subscriptions.Add(appOpen.OnDisplayFailed, [this](const AdInfo&, const engine::AdError&) {
        Log("ShowAOAFailed");
        LoadAppOpen();
    });
    subscriptions.Add(appOpen.OnRevenuePaid, [](const AdInfo& info) { OnMediationAdsRevenuePaid.Invoke(info); });
}

void AdManager::SubscribeBanner(engine::AdEvents& banner) {
    subscriptions.Add(banner.OnClicked, [this](const AdInfo&) {
        isAdsLeaveApp = true;
        numClickBanner += 1;
        // With the default cap of 3, the third tap hides the banner, and ShowBanner refuses from
        // then on because it tests the same count.
        if (numClickBanner == RemoteSettings.MaxClickBanner) HideBanner();
    });
    subscriptions.Add(banner.OnLoadFailed, [this](const std::string&, const engine::AdError&) { Log("FailLoadBanner"); });
    subscriptions.Add(banner.OnRevenuePaid, [](const AdInfo& info) { OnMediationAdsRevenuePaid.Invoke(info); });
}

void AdManager::OnAdsInitialised(const engine::SdkConfiguration& configuration) {
    sdkConfiguration = configuration;
    // isAdsInited is still false here, so the ready checks inside these two requests return false
    // and only the click caps can stop the loads. A cap of 0 does stop them, since 0 clicks
    // already reach it.
    RequestRewardBasedVideo();
    RequestFull();
    RequestMediationBanner();
    if (RemoteSettings.IsBannerInStart && !IsHideBanner) Log("IsBannerInStart");
    RequestMediationAppOpen();
    isAdsInited = true;
    Log("AdsInited");
    engine::Attribution::Get().Start(AndroidConfigs.AttributionAppToken, true);
}

void AdManager::OnRemoteInitComplete() {
    const std::string value = LogEvent::MyAPIExtention::CheckCorrect(RemoteConfig::RemoteConfigHelper::GetString(AndroidConfigs.RemoteConfigKey));
    Log("Remote config is ready");
    Log("Key " + AndroidConfigs.RemoteConfigKey + ": " + value);
    // An empty value is not an error: the cached document is read again and, if there is none, the
    // settings in force stay.
    if (value.empty()) {
        if (auto cached = CachedSettings()) RemoteSettings = *cached;
    } else {
        // A document that does not parse, or asks for values the game cannot run with, is
        // ignored as a whole: the cached or built-in values stay.
        try {
            // Parsing fills a separate object, so an exception halfway through leaves
            // RemoteSettings untouched.
            AdsRemoteSetting parsed;
            // The limits are checked on the raw text before the parser sees it, and a non-empty
            // answer is the reason for refusal.
            if (const std::string bad = engine::JsonLimits::Remote.Check(value); !bad.empty()) throw std::invalid_argument(bad);
            from_json(nlohmann::json::parse(value), parsed);
            const std::string problem = parsed.Problem();
            if (!problem.empty()) throw std::invalid_argument("\"" + problem + "\" is out of range");
            RemoteSettings = parsed;
            // Only a document that passed Problem() reaches the cache, which the next start reads
            // before any fetch.
            PreferenceStoreExtension::SetValue(AdSavedKeys::Settings, RemoteSettings);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[Ad Manager] the remote ad settings were not applied: ") + e.what());
        }
    }
    // The pacing interval starts afresh once the fetch is handled, whichever branch was taken.
    lastTimeShowFull = Now();
    // Set after an applied, an empty and a rejected document alike, so it tells that the fetch was
    // handled, not that new values are in force.
    settingComplete = true;
}

bool AdManager::CheckTimeBetweenShowFull() {
    // Used for the log line only, rounded up to whole seconds. With the last advert at 100, an
    // interval of 20 and the time at 105.5, it logs 15 and the method returns false; from 120 on
    // it logs 0 and returns true.
    const double wait = std::max(0.0, lastTimeShowFull + RemoteSettings.TimeBetweenShowFull - Now());
    Log("Show full available in " + std::to_string(static_cast<int>(std::ceil(wait))) + " ");
    return Now() - lastTimeShowFull >= RemoteSettings.TimeBetweenShowFull;
}

bool AdManager::CanShowFull() { return !IsCheating && isAdsInited && CheckTimeBetweenShowFull(); }

bool AdManager::IsInterReady() const {
    return isAdsInited && AdMediation::Current().IsReady(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

bool AdManager::IsRewardedReady() const {
    return isAdsInited && AdMediation::Current().IsReady(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
}

bool AdManager::CanRequestVideo() const { return numClickReward < RemoteSettings.MaxClickVideo; }

void AdManager::ResetTimeShowFull() { lastTimeShowFull = Now(); }

void AdManager::ShowFull(const std::string& location, std::function<void()> callback) {
    // Stored before any check, because every path below, shown or refused, ends by running it
    // through IEFullClosed.
    OnFullClosed = std::move(callback);
    if (isAdsInited && !IsCheating) {
        OnCallShowAds.Invoke("interstitial", location, IsInterReady());
        if (!IsCheating && isAdsInited && CheckTimeBetweenShowFull() && IsInterReady()) {
            isAdsLeaveApp = true;
            // Restarted at the request itself, so a second call before the display event arrives
            // is already refused by the interval.
            lastTimeShowFull = Now();
            Log("Show inter: " + AndroidConfigs.Mediation.InterID);
            AdMediation::Current().Show(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
            return;
        }
    }
    // Reached in cheat mode, before initialisation, inside the interval or with nothing loaded.
    // The routine still waits a frame, so the callback never runs inside the ShowFull call.
    StartCoroutine(IEFullClosed());
}

engine::Routine AdManager::IEFullClosed() {
    co_await NextFrame();
    // The callback is moved out and the member cleared before the call, so the callback may itself
    // call ShowFull without its new callback being wiped. It also makes a second routine for the
    // same request find nothing to run.
    if (auto done = std::move(OnFullClosed)) {
        OnFullClosed = nullptr;
        done();
    }
}

void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback) {
    OnCompleteMethod = std::move(callback);
    // Means that the outcome is still open. The reward event and the immediate answers below clear
    // it.
    triggerCompleteMethod = true;
    OnCallShowAds.Invoke("rewarded", location, IsRewardedReady());
    if (IsCheating) {
        // Cheat mode answers true inside this call, without the one-frame delay that shown adverts
        // have.
        triggerCompleteMethod = false;
        if (auto done = std::move(OnCompleteMethod)) {
            OnCompleteMethod = nullptr;
            done(true);
        }
        return;
    }
    if (IsRewardedReady()) {
        isAdsLeaveApp = true;
        Log("Show vd: " + AndroidConfigs.Mediation.RewardedID);
        AdMediation::Current().Show(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
        return;
    }
    // Starts a load for the next attempt, but not before initialisation, as OnAdsInitialised sends
    // the first request itself.
    if (isAdsInited) LoadRewarded();
    triggerCompleteMethod = false;
    if (auto done = std::move(OnCompleteMethod)) {
        OnCompleteMethod = nullptr;
        done(false);
    }
}

void AdManager::DeliverReward(bool earned) {
    // A finished rewarded advert also restarts the interstitial interval, so the two do not follow
    // each other directly.
    lastTimeShowFull = Now();
    StartCoroutine(IERewardResult(earned));
}

engine::Routine AdManager::IERewardResult(bool earned) {
    co_await NextFrame();
    // Same hand-over as in IEFullClosed: clearing the member first lets the callback request
    // another rewarded advert.
    if (auto done = std::move(OnCompleteMethod)) {
        OnCompleteMethod = nullptr;
        done(earned);
    }
}

void AdManager::RequestFull() {
    if (numClickFull >= RemoteSettings.MaxClickFull || IsInterReady()) return;
    LoadFull();
}

void AdManager::RequestRewardBasedVideo() {
    if (!CanRequestVideo() || IsRewardedReady()) return;
    LoadRewarded();
}

void AdManager::LoadFull() { AdMediation::Current().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID); }
void AdManager::LoadRewarded() { AdMediation::Current().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID); }
void AdManager::LoadAppOpen() { AdMediation::Current().Load(AdFormat::AppOpen, AndroidConfigs.Mediation.AppOpenAdsID); }

engine::Routine AdManager::IEWaitLoadFull(float seconds) {
    // Real time: a paused game (time scale 0) must not hold up the next advert.
    co_await engine::WaitForSecondsRealtime(seconds);
    LoadFull();
}

void AdManager::RequestMediationBanner() {
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Log("RequestCan'tRequest");
        return;
    }
    const MediationConfigs& mediation = AndroidConfigs.Mediation;
    AdMediation& service = AdMediation::Current();
    service.CreateBanner(mediation.BannerID, mediation.BannerPosition);
    // Any colour other than Black gives a background with alpha 0, which is fully transparent.
    service.SetBannerBackgroundColor(mediation.BannerID, mediation.BannerColor == BannerColor::Black
                                                             ? engine::Color{0, 0, 0, 1}
                                                             : engine::Color{1, 1, 1, 0});
}

void AdManager::ShowBanner() {
    if (IsCheating) return;
    if (RemoteSettings.IsShowBanner) {
        if (numClickBanner >= RemoteSettings.MaxClickBanner) {
            Log("Can't Request Banner");
            return;
        }
        Log("ShowBanner: " + AndroidConfigs.Mediation.BannerID);
        AdMediation::Current().ShowBanner(AndroidConfigs.Mediation.BannerID);
        return;
    }
    Log("Can't Show Banner");
}

void AdManager::HideBanner() {
    Log("Hide banner");
    // Before initialisation only the wish is recorded, and no call reaches the service.
    if (isAdsInited) AdMediation::Current().HideBanner(AndroidConfigs.Mediation.BannerID);
    else IsHideBanner = true;
}

engine::Routine AdManager::IEWaitAOA(float seconds) {
    timeFirstLoadAOA = engine::Time::ScaledTime();
    co_await engine::WaitForSecondsRealtime(seconds);
    // This timer and the first app-open load race for firstShowAOACalled. If the load came first
    // the timer does nothing; if the timer wins, a late load no longer opens an advert at
    // start-up.
    if (firstShowAOACalled) co_return;
    Log("Cant show AOA. Time Over!");
    isAOAShowed = true;
    firstShowAOACalled = true;
}

void AdManager::RequestMediationAppOpen() { LoadAppOpen(); }

void AdManager::CheckShowFirstAOA() {
    const float elapsed = engine::Time::ScaledTime() - timeFirstLoadAOA;
    Log("Check show AOA: Total time Load: " + std::to_string(elapsed) +
        ". Max time load: " + std::to_string(RemoteSettings.MaxTimeLoadAOAInStart));
    if (firstShowAOACalled) return;
    // Set before the decision is made, so each run decides only once, even if the advert is then
    // skipped.
    firstShowAOACalled = true;
    if (elapsed > RemoteSettings.MaxTimeLoadAOAInStart) {
        Log("Skip AOA");
    } else if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen("first_open");
    } else {
        AdSavedSettings::SetIsSkippedAOA(true);
    }
}

void AdManager::ShowAppOpen(const std::string& pos) {
    Log("Show AOA: " + pos);
    // A refusal ends the start-up decision immediately, whereas a shown advert ends it when its
    // OnHidden event arrives.
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        isAOAShowed = true;
        return;
    }
    const std::string& unit = AndroidConfigs.Mediation.AppOpenAdsID;
    if (AdMediation::Current().IsReady(AdFormat::AppOpen, unit)) {
        AdMediation::Current().Show(AdFormat::AppOpen, unit);
        isAdsLeaveApp = true;
    }
}

void AdManager::OnApplicationPause(bool paused) {
    if (!RemoteSettings.IsRefocusShowAds) return;
    const engine::DateTime now = engine::DateTime::Now();
    // Wall-clock time is used because the last show is stored across runs. The cast comes before
    // the division to keep fractions: 4.6 seconds stays below a limit of 5.
    const double seconds = static_cast<double>(now.TicksCount() - AdSavedSettings::LastTimeRefocusShow().TicksCount()) /
                           engine::DateTime::TicksPerSecond;
    // Going into the background (paused is true) never shows anything; only the return does.
    if (seconds < RemoteSettings.TimeBetweenRefocusShow || paused) return;
    // The flag is used up by one return: coming back from an advert is let through silently, and
    // the next return may show one.
    if (isAdsLeaveApp) {
        isAdsLeaveApp = false;
        return;
    }
    ShowAppOpen("app_unpause");
    AdSavedSettings::SetLastTimeRefocusShow(now);
}

} // namespace API::Ads
