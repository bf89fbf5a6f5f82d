// The one door through which the game shows adverts: interstitial, rewarded, banner and
// app-open adverts on the ad mediation service, under pacing rules (time between adverts,
// click caps, a developer cheat mode, remote switches), with load retries and a report of every
// shown advert and paid impression through static events. The pacing values come from a remote
// JSON document, cached in the preference store under "Settings".
// Every completion callback runs on the main thread, one frame after the service's notification.
#pragma once

#include "api/ads/AdsRemoteSetting.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/Routine.h"
#include "engine/services/AdMediation.h"
#include "extension/Singleton.h"

#include <functional>
#include <string>

namespace API::Ads {

class AdManager : public KeloExtension::Singleton<AdManager> {
public:
    // Developer cheat mode: no interstitial, banner or app-open advert, and every rewarded
    // request succeeds at once without an advert.
    bool IsCheating = false;
    bool showLog = true;
    AdManagerConfig AndroidConfigs;
    // The pacing values in force.
    AdsRemoteSetting RemoteSettings;
    // The banner was asked to hide before the service was ready.
    bool IsHideBanner = false;

    // (adType "interstitial" or "rewarded", placement, an advert of that format is loaded)
    static inline engine::Event<const std::string&, const std::string&, bool> OnCallShowAds;
    static inline engine::Event<> OnInterShowed;
    static inline engine::Event<> OnVideoShowed;
    static inline engine::Event<const engine::AdInfo&> OnMediationAdsRevenuePaid;

    const AdManagerConfig& Configs() const { return AndroidConfigs; }
    // The remote pacing document has been applied.
    bool SettingComplete() const { return settingComplete; }
    bool IsAdsInited() const { return isAdsInited; }
    // The player left the game because of an advert (shown or tapped).
    bool IsAdsLeaveApp() const { return isAdsLeaveApp; }
    // The start-up app-open decision is over: shown and closed, refused, or timed out.
    bool IsAOAShowed() const { return isAOAShowed; }
    // The service's answer to initialisation (its country code); empty before.
    const engine::SdkConfiguration& SdkConfiguration() const { return sdkConfiguration; }

    // `callback` runs once, after the advert closes or, when none is shown, one frame later. A
    // newer request replaces a callback still pending; the replaced one never runs.
    void ShowFull(const std::string& location, std::function<void()> callback);
    // `callback` gets true when the reward was earned. With nothing loaded it gets false at once
    // (and a load starts); an advert that fails while displaying leaves it unanswered.
    void ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback);
    void ShowBanner();
    void HideBanner();
    void ShowAppOpen(const std::string& pos);
    bool CanShowFull();
    bool IsInterReady() const;
    bool IsRewardedReady() const;
    bool CanRequestVideo() const;
    void ResetTimeShowFull();

    void SetUp() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::FieldList& f) {
        f.field("IsCheating", &AdManager::IsCheating).field("showLog", &AdManager::showLog)
            .field("AndroidConfigs", &AdManager::AndroidConfigs).field("RemoteSettings", &AdManager::RemoteSettings);
    }

private:
    void InitAds();
    void SubscribeService(engine::AdMediation& service);
    void SubscribeInterstitial(engine::AdEvents& inter);
    void SubscribeRewarded(engine::AdEvents& rewarded);
    void SubscribeAppOpen(engine::AdEvents& appOpen);
    void SubscribeBanner(engine::AdEvents& banner);
    void OnAdsInitialised(const engine::SdkConfiguration& configuration);
    void OnRemoteInitComplete();
    bool CheckTimeBetweenShowFull();
    void RequestFull();
    void RequestRewardBasedVideo();
    void RequestMediationBanner();
    void RequestMediationAppOpen();
    void LoadFull();
    void LoadRewarded();
    void LoadAppOpen();
    void CheckShowFirstAOA();
    void DeliverReward(bool earned);
    void Log(const std::string& line) const;
    std::string InfoText(const engine::AdInfo& info) const;

    engine::Routine IEWaitLoadFull(float seconds);
    engine::Routine IEWaitAOA(float seconds);
    engine::Routine IEFullClosed();
    engine::Routine IERewardResult(bool earned);


    bool settingComplete = false;
    bool isAdsInited = false;
    bool isAdsLeaveApp = false;
    engine::SdkConfiguration sdkConfiguration;
    float timeFirstLoadAOA = 0;
    int numClickBanner = 0;
    int curRetryFull = 0;
    double lastTimeShowFull = 0;
    int numClickFull = 0;
    std::function<void()> OnFullClosed;
    bool isAOAShowed = false;
    bool firstShowAOACalled = false;
    int numClickReward = 0;
    bool triggerCompleteMethod = false;
    int currentRetryRewardedVideo = 0;
    int maxRetryCount = 3;
    std::function<void(bool)> OnCompleteMethod;

    engine::EventSubscriptions subscriptions;
};
ENGINE_SERIALIZABLE(AdManager);

} // namespace API::Ads
