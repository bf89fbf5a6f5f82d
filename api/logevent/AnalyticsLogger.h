// The game's one door to the analytics service. Every event waits until the remote values have
// been applied, then goes out with its name normalised. The logger also sends its own events:
// the daily login, play-time milestones, advert requests, third-advert milestones and one
// "ad_impression" per paid impression.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/Routine.h"
#include "engine/services/Analytics.h"
#include "extension/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace API::LogEvent {

using Parameter = engine::AnalyticsParameter;

class AnalyticsLogger : public KeloExtension::Singleton<AnalyticsLogger> {
public:
    bool showLog = true;
    // Minutes of play at which a milestone is due, consumed from the front.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    float timeOpen = 0;
    int interShowCount = 0;
    int rewardShowCount = 0;
    // The mediation platform's name reported with each impression.
    std::string adPlatform = "SkyclimbMediation";

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const Parameter& parameter);
    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    void TryLog(const std::string& eventName, int count, int compareCount);
    // Runs `callback` once the remote values have been applied.
    void WaitForAnalyticsInit(std::function<void()> callback);
    void EditorLog(const std::string& content) const;
    // Whether the remote values have been applied, so events go out.
    static bool IsReady();

    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("showLog", &AnalyticsLogger::showLog).field("engagementTimes", &AnalyticsLogger::engagementTimes)
            .field("adPlatform", &AnalyticsLogger::adPlatform);
    }

private:
    void InitService();
    void Send(const std::string& eventName, const std::vector<Parameter>& parameters, bool several);
    engine::Routine IEWaitInit(std::function<void()> then);

    bool serviceStarted = false;
    engine::EventSubscriptions subscriptions;
};
ENGINE_SERIALIZABLE(AnalyticsLogger);

} // namespace API::LogEvent
