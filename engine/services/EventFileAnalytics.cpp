/*
 * Writes each event to a file as a JSON line and, when an upload address is set, queues the same
 * text in memory. BeginFrame decides when a batch leaves, and Upload posts it. The answer either
 * removes the batch from the queue or sets a longer wait. Only one request runs at a time, so the
 * lines at the front of the queue stay the ones that were sent.
 */
#include "engine/services/EventFileAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/DateTime.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string UtcStamp() {
    const DateTime now = DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

} // namespace

EventFileAnalytics::EventFileAnalytics(std::string path) : file(std::move(path)) {
    Application::Instance().AddSystem(*this);
}

// Registration passed a reference to this object, so it has to be withdrawn before the object
// goes.
EventFileAnalytics::~EventFileAnalytics() { Application::Instance().RemoveSystem(*this); }

void EventFileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    nlohmann::ordered_json line = {{"time", UtcStamp()}, {"event", name}, {"params", params}};
    if (!properties.empty()) line["user"] = properties;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    file.Append(text); // in the file at once: a quit or a crash right after loses nothing
    if (!ServiceSettings::Get().analyticsUrl.empty()) {
        // The wait counts from the first line of a new batch: queued at 100 s, it is due at 110 s.
        // Taking the maximum keeps a later time already set.
        if (unsent.empty()) nextUpload = std::max(nextUpload, Time::UnscaledTimeAsDouble() + BatchSeconds);
        unsent.push_back(text);
    }
}

void EventFileAnalytics::BeginFrame() {
    if (uploading || unsent.empty() || ServiceSettings::Get().analyticsUrl.empty()) return;
    if (unsent.size() < BatchSize && Time::UnscaledTimeAsDouble() < nextUpload) return;
    // After a failure even a full batch waits out the back-off.
    if (failedUploads > 0 && Time::UnscaledTimeAsDouble() < nextUpload) return;
    Upload();
}

void EventFileAnalytics::Upload() {
    const size_t count = std::min(unsent.size(), BatchSize);
    HttpRequest request;
    request.method = "POST";
    request.url = ServiceSettings::Get().analyticsUrl;
    request.headers = {"Content-Type: application/x-ndjson"};
    request.timeoutSeconds = ServiceSettings::Get().httpTimeoutSeconds;
    request.discardBody = true;
    // Lines are copied, not taken, so a failed batch is still queued for the next try.
    for (size_t i = 0; i < count; ++i) request.body += unsent[i] + "\n";
    uploading = true;
    // The answer may come after this object is destroyed; the weak pointer shows that before any
    // member is touched.
    std::weak_ptr<int> alive = life;
    HttpClient::Get().Send(std::move(request), [this, alive, count](const HttpResponse& response) {
        if (alive.expired()) return;
        uploading = false;
        if (response.result == HttpResult::Success) {
            unsent.erase(unsent.begin(), unsent.begin() + static_cast<long>(std::min(count, unsent.size())));
            failedUploads = 0;
            nextUpload = Time::UnscaledTimeAsDouble() + BatchSeconds;
            return;
        }
        // A redirect too: a moved endpoint must not lose the batches sent to it.
        if (failedUploads == 0) Log::Warning("Analytics: upload failed (" + response.error + "); trying again later");
        failedUploads += 1;
        // The first failure waits 2 s, the second 4 s, and from the sixth on 64 s.
        nextUpload = Time::UnscaledTimeAsDouble() + std::pow(2.0, std::min(6, failedUploads));
    });
}

} // namespace engine
