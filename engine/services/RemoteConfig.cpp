#include "engine/services/RemoteConfig.h"

#include "engine/core/EngineReset.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

RemoteConfig& RemoteConfig::Get() {
    static RemoteConfig* config = [] {
        auto* made = new RemoteConfig();
        AddResetHook([made] { made->Reset(); });
        return made;
    }();
    return *config;
}

void RemoteConfig::Reset() {
    defaults.clear();
    fetched.reset();
    active.clear();
}

bool RemoteConfig::Activate() {
    if (!fetched) return false;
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
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> RemoteConfig::ToDouble(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace engine
