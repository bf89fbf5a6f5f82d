// The remote configuration service's values: defaults set by the game, values fetched from the
// server (held until activated), and the activated values that reads return. A key without an
// activated value reads its default. Conversions: a boolean is "true"/"1"/"yes"/"on" or
// "false"/"0"/"no"/"off" (any case); numbers are whole decimal texts (integer) or decimal
// texts (double) with nothing after them.
// A fetch reads a JSON object of keys and values from the address in the service settings
// (http or https, with the settings' time-out), or, with no address, from "remote_config.json"
// in the data folder, so a fresh install works offline. An answer that fails, times out, is too
// large or is not such an object leaves every value as it was and writes one log line.
#pragma once

#include "engine/core/FrameSystem.h"

#include <functional>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class FetchStatus { Pending = 0, Success, Failure };

class RemoteConfig : public FrameSystem {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr size_t MaxDocumentBytes = 1 << 20;

    static RemoteConfig& Get();

    // `done` runs on the main thread in a later frame, with `LastFetchStatus` set.
    void Fetch(std::function<void()> done);
    FetchStatus LastFetchStatus() const { return status; }
    // The keys and values of a remote document; none when it is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseDocument(const std::string& text, std::string& error);

    void SetDefaults(std::map<std::string, std::string> values) { defaults = std::move(values); }
    // What a fetch brought; it takes effect with `Activate`.
    void SetFetched(std::map<std::string, std::string> values) { fetched = std::move(values); }
    // False when nothing new was fetched since the last activation.
    bool Activate();

    // Every key with a default or an activated value, with the value reads return.
    std::map<std::string, std::string> All() const;
    std::optional<std::string> String(const std::string& key) const;
    std::optional<bool> Bool(const std::string& key) const;
    std::optional<int64_t> Int(const std::string& key) const;
    std::optional<double> Double(const std::string& key) const;

    static std::optional<bool> ToBool(const std::string& text);
    static std::optional<int64_t> ToInt(const std::string& text);
    static std::optional<double> ToDouble(const std::string& text);

    void BeginFrame() override;
    void Reset() override;

private:
    RemoteConfig() = default;
    void Finish(bool success, const std::string& body, const std::string& error);

    FetchStatus status = FetchStatus::Pending;
    std::function<void()> fetchDone;
    bool fileAnswerDue = false;
    std::string fileBody;
    std::string fileError;
    uint64_t generation = 0;
    std::map<std::string, std::string> defaults;
    std::optional<std::map<std::string, std::string>> fetched;
    std::map<std::string, std::string> active;
};

} // namespace engine
