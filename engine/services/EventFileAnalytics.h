// Analytics that work offline: every event is appended at once as one JSON line to a file in
// the data folder ({"time": UTC ISO 8601, "event": name, "params": {...}}), so nothing is lost
// when the game quits or crashes. When an upload address is set (ServiceSettings::analyticsUrl)
// the lines are also sent in batches by HTTP POST (one JSON line per event, newline separated);
// a batch that fails is sent again after a back-off of 2, 4, 8 ... 64 seconds.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesFile.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace engine {

class EventFileAnalytics : public Analytics, public FrameSystem {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr size_t BatchSize = 20;
    static constexpr float BatchSeconds = 10; // a smaller batch goes out after this long

    explicit EventFileAnalytics(std::string path);
    ~EventFileAnalytics() override;

    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void SetSessionTimeoutDuration(double seconds) override { sessionTimeout = seconds; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& Path() const { return file.Path(); }
    // Lines waiting for an upload.
    size_t Unsent() const { return unsent.size(); }

    void BeginFrame() override;

private:
    void Upload();

    JsonLinesFile file;
    bool collecting = true;
    double sessionTimeout = 1800;
    std::map<std::string, std::string> properties;
    std::deque<std::string> unsent;
    bool uploading = false;
    double nextUpload = 0;
    int failedUploads = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0); // answers that outlive the service are dropped
};

} // namespace engine
