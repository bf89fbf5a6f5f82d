/*
 * Fills the one shared settings object from a JSON file and from environment variables. A table
 * ties each text setting to its file key, its variable and its member, and both readers walk it.
 * `LoadFile` has to run before `ApplyEnvironment` for the environment to win. The engine reset
 * puts the built-in values back, so what was read has to be read again.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/JsonLimits.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

const bool resetRegistered = (AddResetHook([] { ServiceSettings::Mutable() = ServiceSettings{}; }), true);

struct TextSetting {
    const char* key;
    const char* variable;
    std::string ServiceSettings::*member;
};
// A new text setting needs a row here; without one its key is reported as unknown and its variable
// is not read.
constexpr TextSetting textSettings[] = {
    {"adSdkKey", "SKYCLIMB_AD_SDK_KEY", &ServiceSettings::adSdkKey},
    {"attributionAppToken", "SKYCLIMB_ATTRIBUTION_TOKEN", &ServiceSettings::attributionAppToken},
    {"sheetApiKey", "SKYCLIMB_SHEET_API_KEY", &ServiceSettings::sheetApiKey},
    {"sheetId", "SKYCLIMB_SHEET_ID", &ServiceSettings::sheetId},
    {"sheetServiceUrl", "SKYCLIMB_SHEET_SERVICE_URL", &ServiceSettings::sheetServiceUrl},
    {"connectivityProbeUrl", "SKYCLIMB_CONNECTIVITY_PROBE_URL", &ServiceSettings::connectivityProbeUrl},
    {"googleServiceFileName", "SKYCLIMB_GOOGLE_SERVICE_FILE", &ServiceSettings::googleServiceFileName},
    {"remoteConfigUrl", "SKYCLIMB_REMOTE_CONFIG_URL", &ServiceSettings::remoteConfigUrl},
    {"analyticsUrl", "SKYCLIMB_ANALYTICS_URL", &ServiceSettings::analyticsUrl},
};

} // namespace

ServiceSettings& ServiceSettings::Mutable() {
    (void)resetRegistered;
    static ServiceSettings settings;
    return settings;
}

bool ServiceSettings::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    // The parse error's message may quote the file, which holds secrets: report the place only.
    const std::string content = std::move(text).str();
    if (const std::string bad = JsonLimits::Remote.Check(content); !bad.empty()) {
        error = path + ": " + bad;
        return false;
    }
    const nlohmann::json json = nlohmann::json::parse(content, nullptr, false);
    // Text that does not parse gives a discarded value, which is no object either, so this test
    // covers both.
    if (!json.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    // Values go into a copy, so a bad one late in the file leaves the settings as they were; keys
    // the file lacks keep their current values.
    ServiceSettings read = Get();
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const TextSetting& s : textSettings) {
            if (key != s.key) continue;
            known = true;
            if (!value.is_string()) {
                error = path + ": \"" + key + "\" must be a string";
                return false;
            }
            read.*s.member = value.get<std::string>();
        }
        if (key == "httpTimeoutSeconds") {
            known = true;
            // 600 passes, while 0 and 600.5 are refused. The type is tested first because `get`
            // throws on a string.
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0 ||
                value.get<double>() > 600) {
                error = path + ": \"httpTimeoutSeconds\" must be a number of seconds above 0 and at most 600";
                return false;
            }
            read.httpTimeoutSeconds = value.get<float>();
        }
        if (!known) Log::Warning(path + ": unknown setting \"" + key + "\" ignored");
    }
    Mutable() = read;
    return true;
}

void ServiceSettings::ApplyEnvironment() {
    // A variable set to empty text still counts and replaces the value. The time-out is not in the
    // table, so no variable changes it.
    for (const TextSetting& s : textSettings)
        if (const char* value = std::getenv(s.variable)) Mutable().*s.member = value;
}

} // namespace engine
