// The remote configuration service's values: defaults set by the game, values fetched from the
// server (held until activated), and the activated values that reads return. A key without an
// activated value reads its default. Conversions: a boolean is "true"/"1"/"yes"/"on" or
// "false"/"0"/"no"/"off" (any case); numbers are whole decimal texts (integer) or decimal
// texts (double) with nothing after them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class RemoteConfig {
public:
    static RemoteConfig& Get();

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

    void Reset();

private:
    RemoteConfig() = default;
    std::map<std::string, std::string> defaults;
    std::optional<std::map<std::string, std::string>> fetched;
    std::map<std::string, std::string> active;
};

} // namespace engine
