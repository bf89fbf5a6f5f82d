/*
 * Turns advert events, the game's relayed events and play-time checks into calls to the analytics
 * service. SetUp subscribes to the sources, whose handlers send through the LogEvent overloads.
 * These start a coroutine that waits for IsReady and then calls Send, which logs a line and passes
 * the event on. InitService waits on the same condition, so nothing reaches the service before the
 * remote values are in.
 */
#include "api/logevent/AnalyticsLogger.h"

#include "api/ads/AdManager.h"
#include "api/logevent/AnaliticsEventExtension.h"
#include "api/logevent/DataAnalytics.h"
#include "api/remoteconfig/RemoteConfigManager.h"
#include "engine/core/Time.h"
#include "extension/GameExtensions.h"
#include "extension/PlayerDatas.h"
#include "extension/KeloLogger.h"

namespace API::LogEvent {
bool AnalyticsLogger::IsReady() {
    auto* remote = RemoteConfig::RemoteConfigManager::Ins();
    // Without a manager in the scene this stays false, so events keep waiting rather than being
    // dropped.
    return remote && remote->IsFetchedDatas();
}

void AnalyticsLogger::SetUp() {
    Singleton::SetUp();
    WaitForAnalyticsInit([this] { InitService(); });
    using Ads::AdManager;
    subscriptions.Add(AdManager::OnCallShowAds, [this](const std::string& adType, const std::string& placement, bool hasAds) {
        LogEvent("show_" + adType + "_ads", std::vector<Parameter>{{"has_ads", hasAds ? "True" : "False"}, {"placement", placement}});
    });
    subscriptions.Add(AdManager::OnMediationAdsRevenuePaid, [this](const engine::AdInfo& info) {
        const std::string country = AdManager::Ins() ? AdManager::Ins()->SdkConfiguration().countryCode : "";
        LogEvent("ad_impression", std::vector<Parameter>{{"ad_platform", adPlatform},
                                                         {"ad_source", info.networkName},
                                                         {"ad_unit_name", info.adUnitIdentifier},
                                                         {"currency", "USD"},
                                                         {"value", info.revenue},
                                                         {"placement", info.placement},
                                                         {"country_code", country},
                                                         {"ad_format", engine::AdFormatName(info.format)}});
    });
    subscriptions.Add(AdManager::OnInterShowed, [this] {
        // The old count is compared before it grows: shows one to three compare 0, 1 and 2, so the
        // third sends the event and later ones do not.
        if (interShowCount++ == 2) LogEvent("impdau_inter_passed");
    });
    subscriptions.Add(AdManager::OnVideoShowed, [this] {
        if (rewardShowCount++ == 2) LogEvent("impdau_reward_passed");
    });
    // The game's own events come through its relay, so game code need not know the logger.
    subscriptions.Add(DataAnalytics::OnLogEvent, [this](const std::string& name, const std::string& parameter,
                                                                     const std::string& value) {
        LogEvent(name, Parameter{parameter, value});
    });
    subscriptions.Add(DataAnalytics::OnLogEventWithParameters,
                                   [this](const std::string& name, const DataAnalytics::Parameters& parameters) {
                                       std::vector<Parameter> converted;
                                       for (const auto& [key, value] : parameters) converted.push_back({key, value});
                                       LogEvent(name, converted);
                                   });
    timeOpen = engine::Time::UnscaledTime();
}

void AnalyticsLogger::OnDestroy() {
    // The handlers capture `this` and the events are static, so the events can outlive the logger;
    // a handler still attached after it is gone would use a dangling pointer.
    subscriptions.Clear();
    Singleton::OnDestroy();
}

void AnalyticsLogger::Start() {
    if (KeloExtension::GameExtensions::IsFirstSessionInDay)
        LogEvent("player_login", Parameter{"day_login", std::to_string(KeloExtension::PlayerDatas::DayLogin())});
}

// Sends at most one milestone per frame from the front of the list, so engagementTimes has to
// ascend: a smaller number behind a larger one waits for it. With 3 in front, the event goes out
// once more than 180 seconds of unscaled time have passed since SetUp, whatever the game's time
// scale.
void AnalyticsLogger::Update() {
    if (engagementTimes.empty()) return;
    const int minute = engagementTimes.front();
    if (engine::Time::UnscaledTime() - timeOpen <= static_cast<float>(minute) * 60.0f) return;
    engagementTimes.erase(engagementTimes.begin());
    LogEvent("engagement_each_session", Parameter{"minute", std::to_string(minute)});
}

void AnalyticsLogger::InitService() {
    if (serviceStarted) return;
    serviceStarted = true;
    engine::Analytics& service = engine::Analytics::Current();
    service.SetAnalyticsCollectionEnabled(true);
    service.SetUserProperty(engine::Analytics::UserPropertySignUpMethod, "Google");
    service.SetSessionTimeoutDuration(30 * 60);
    service.LogEvent(engine::Analytics::EventLogin, {});
}

void AnalyticsLogger::WaitForAnalyticsInit(std::function<void()> callback) {
    StartCoroutine(IEWaitInit(std::move(callback)));
}

// `then` is taken by value because the coroutine outlives the call that started it: its frame
// keeps its own copy until the wait ends.
engine::Routine AnalyticsLogger::IEWaitInit(std::function<void()> then) {
    co_await engine::WaitUntil([] { return IsReady(); });
    if (then) then();
}

void AnalyticsLogger::LogEvent(const std::string& eventName) { LogEvent(eventName, std::vector<Parameter>{}); }

void AnalyticsLogger::LogEvent(const std::string& eventName, const Parameter& parameter) {
    // The name and parameter are captured as copies, since the caller's references may be gone
    // when the wait ends.
    WaitForAnalyticsInit([this, eventName, parameter] { Send(eventName, {parameter}, false); });
}

void AnalyticsLogger::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    WaitForAnalyticsInit([this, eventName, parameters] { Send(eventName, parameters, parameters.size() > 1); });
}

void AnalyticsLogger::TryLog(const std::string& eventName, int count, int compareCount) {
    // Equality, not a threshold: with a compareCount of 5, a count that grows by one sends the
    // event at 5 and stays silent at 6.
    if (count == compareCount) LogEvent(eventName);
}

void AnalyticsLogger::Send(const std::string& eventName, const std::vector<Parameter>& parameters, bool several) {
    // The log line shows the name as the caller wrote it; only the service gets the normalised
    // form. An empty list adds no suffix.
    std::string line = "Log event: " + eventName;
    if (parameters.size() == 1 && !several) line += " with one parameter";
    else if (several) line += " with " + std::to_string(parameters.size()) + " parameters";
    EditorLog(line);
    engine::Analytics::Current().LogEvent(AnaliticsEventExtension::ToAnalyticsEvent(eventName), parameters);
}

void AnalyticsLogger::EditorLog(const std::string& content) const {
    if (showLog) KeloExtension::KeloLogger::Log("[AnalyticsLogger] " + content, engine::Color{0, 1, 0, 1});
}

} // namespace API::LogEvent
