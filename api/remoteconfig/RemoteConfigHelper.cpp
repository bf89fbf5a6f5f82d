/*
 * Each getter asks the service for one type and replaces a missing result with that type's
 * fallback. The numeric getters also clamp the service's wider types before narrowing them.
 */
#include "api/remoteconfig/RemoteConfigHelper.h"

#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace API::RemoteConfig {

bool RemoteConfigHelper::GetBool(const std::string& key) { return engine::RemoteConfig::Get().Bool(key).value_or(false); }

int RemoteConfigHelper::GetInt(const std::string& key) {
    const int64_t value = engine::RemoteConfig::Get().Int(key).value_or(0);
    // 3000000000 becomes 2147483647; a bare cast would wrap it to a negative number.
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float RemoteConfigHelper::GetFloat(const std::string& key) {
    const double value = engine::RemoteConfig::Get().Double(key).value_or(0.0);
    const double limit = std::numeric_limits<float>::max();
    // Casting a double beyond float's range is undefined, so 1e300 is first brought down to the
    // largest float.
    return static_cast<float>(std::clamp(value, -limit, limit));
}

std::string RemoteConfigHelper::GetString(const std::string& key) {
    return engine::RemoteConfig::Get().String(key).value_or("");
}

} // namespace API::RemoteConfig
