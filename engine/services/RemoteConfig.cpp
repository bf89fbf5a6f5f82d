/*
 * Fetches a key-value document, holds it apart, and serves typed reads from the last activated one
 * over the game's defaults. `Fetch` gets the text from a file or over HTTP; both ways end in
 * `Finish`, which parses it, stores it with `SetFetched`, sets the status and runs the callback.
 * Reads see the new values only after `Activate`. File answers and refused addresses wait for
 * `BeginFrame`, so their callback does not run inside `Fetch`.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

namespace engine {

RemoteConfig& RemoteConfig::Get() {
    // The object is registered as a frame system once, on first use. It is held through a pointer,
    // so no static destructor ends it at exit.
    static RemoteConfig* config = [] {
        auto* made = new RemoteConfig();
        Application::Instance().AddSystem(*made);
        return made;
    }();
    return *config;
}

void RemoteConfig::Reset() {
    defaults.clear();
    fetched.reset();
    active.clear();
    status = FetchStatus::Pending;
    fetchDone = nullptr;
    fileAnswerDue = false;
    // An HTTP answer still under way carries the old number and is dropped when it arrives; the
    // callback cleared above does not run.
    ++generation;
}

void RemoteConfig::Fetch(std::function<void()> done) {
    fetchDone = std::move(done);
    status = FetchStatus::Pending;
    const ServiceSettings& settings = ServiceSettings::Get();
    const std::string& url = settings.remoteConfigUrl;
    if (url.empty()) {
        // The file stands in for the server: read now, answered next frame like any fetch.
        const std::string path = AppPaths::DataDir() + "/" + FileName;
        std::ifstream in(path, std::ios::binary);
        fileBody.clear();
        fileError.clear();
        if (!in) {
            fileError = "no " + std::string(FileName) + " in the data folder";
        } else {
            fileBody.assign(std::istreambuf_iterator<char>(in), {});
            if (fileBody.size() > MaxDocumentBytes) {
                fileBody.clear();
                fileError = "the remote values file is too large";
            }
        }
        fileAnswerDue = true;
        return;
    }
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        fileBody.clear();
        // The address may carry a key: it is never written to the log.
        fileError = "the remote-config address is not an http or https address";
        fileAnswerDue = true;
        return;
    }
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = settings.httpTimeoutSeconds;
    request.maxBodyBytes = MaxDocumentBytes;
    const uint64_t sentIn = generation;
    HttpClient::Get().Send(std::move(request), [this, sentIn](const HttpResponse& response) {
        if (sentIn != generation) return;
        const bool ok = response.result == HttpResult::Success;
        Finish(ok, response.body, ok ? "" : response.error);
    });
}

void RemoteConfig::BeginFrame() {
    if (!fileAnswerDue) return;
    // Cleared first, because the callback run by `Finish` may call `Fetch` and set it again.
    fileAnswerDue = false;
    // An empty `fileError` stands for success, which is why `Fetch` clears it before reading the
    // file.
    Finish(fileError.empty(), fileBody, fileError);
}

void RemoteConfig::Finish(bool success, const std::string& body, const std::string& error) {
    std::string reason = error;
    if (success) {
        if (auto values = ParseDocument(body, reason)) SetFetched(std::move(*values));
        else success = false;
    }
    status = success ? FetchStatus::Success : FetchStatus::Failure;
    if (!success) Log::Warning("Remote config: fetch failed (" + reason + "); the saved values stay");
    // Taken out before the call, so that a callback which starts another `Fetch` keeps the new one
    // it sets. That fetch may also overwrite `fileBody`, which `body` can refer to, so the text
    // has to be used up by now.
    if (auto done = std::move(fetchDone)) {
        fetchDone = nullptr;
        done();
    }
}

std::optional<std::map<std::string, std::string>> RemoteConfig::ParseDocument(const std::string& text, std::string& error) {
    if (std::string bad = JsonLimits::Remote.Check(text); !bad.empty()) {
        error = "the answer is " + bad;
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    std::string refused;
    // Values are kept as text: 3 becomes "3", which `Int` reads, but 3.0 becomes "3.0", which
    // `Double` accepts and `Int` does not.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_boolean()) values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number()) values[key] = value.dump();
        // A value is text, a number or a boolean; a record travels as its JSON text in a string.
        else refused += (refused.empty() ? "\"" : ", \"") + key.substr(0, 64) + "\"";
    }
    if (!refused.empty())
        Log::Warning("Remote config: left out the values that are not text, numbers or booleans: " + refused);
    return values;
}

bool RemoteConfig::Activate() {
    if (!fetched) return false;
    // The new set replaces the old one whole, so a key it lacks reads its default again, and even
    // an empty object counts as a set. A moved-from optional still holds a value: without the
    // reset the next call would activate again.
    active = std::move(*fetched);
    fetched.reset();
    return true;
}

std::map<std::string, std::string> RemoteConfig::All() const {
    std::map<std::string, std::string> all = defaults;
    for (const auto& [key, value] : active) all[key] = value;
    return all;
}

std::optional<std::string> RemoteConfig::String(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return std::nullopt;
}

// The text is chosen before it is converted: an activated "maybe" gives nothing even when the
// default is "true".
std::optional<bool> RemoteConfig::Bool(const std::string& key) const {
    auto text = String(key);
    return text ? ToBool(*text) : std::nullopt;
}

std::optional<int64_t> RemoteConfig::Int(const std::string& key) const {
    auto text = String(key);
    return text ? ToInt(*text) : std::nullopt;
}

std::optional<double> RemoteConfig::Double(const std::string& key) const {
    auto text = String(key);
    return text ? ToDouble(*text) : std::nullopt;
}

std::optional<bool> RemoteConfig::ToBool(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteConfig::ToInt(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12px" stops before the end, " 12" and "+12" do not start as a number, and a value past 64
    // bits sets `ec`; "-12" is accepted.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> RemoteConfig::ToDouble(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // `from_chars` also accepts "inf" and "nan", which the finite check refuses; "1e3" reads as
    // 1000.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace engine
