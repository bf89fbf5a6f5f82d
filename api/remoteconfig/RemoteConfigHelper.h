// The current (activated) remote values by key, converted by the service's rules; a key the
// service does not hold, or a value that does not convert, reads as false, 0 or "".
#pragma once

#include <string>

namespace API::RemoteConfig {

class RemoteConfigHelper {
public:
    static bool GetBool(const std::string& key);
    // The service's 64-bit value, narrowed (saturated) to 32 bits.
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
};

} // namespace API::RemoteConfig
