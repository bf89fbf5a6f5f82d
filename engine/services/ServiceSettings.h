// The settings of the platform services: secrets (the ad SDK key, the attribution token, the
// spreadsheet key) and service addresses. They come from a JSON file ("services.json" in the
// data folder, or the file given on the command line), then from the environment, which wins:
//   SKYCLIMB_AD_SDK_KEY, SKYCLIMB_ATTRIBUTION_TOKEN, SKYCLIMB_SHEET_API_KEY, SKYCLIMB_SHEET_ID,
//   SKYCLIMB_SHEET_SERVICE_URL, SKYCLIMB_REMOTE_CONFIG_URL, SKYCLIMB_ANALYTICS_URL,
//   SKYCLIMB_CONNECTIVITY_PROBE_URL, SKYCLIMB_GOOGLE_SERVICE_FILE.
// Secrets are never written to the log; a file that does not read is reported by name only.
#pragma once

#include <string>

namespace engine {

class ServiceSettings {
public:
    std::string adSdkKey;
    std::string attributionAppToken;
    std::string sheetApiKey;
    std::string sheetId;
    std::string sheetServiceUrl = "https://sheets.googleapis.com"; // the spreadsheet web API's base
    std::string remoteConfigUrl; // empty: the file "remote_config.json" in the data folder
    std::string analyticsUrl;    // empty: events stay in the data folder's file
    std::string connectivityProbeUrl; // empty: the offline popup never probes
    std::string googleServiceFileName = "google-services.json";
    float httpTimeoutSeconds = 5;

    static const ServiceSettings& Get() { return Mutable(); }
    // Tests and the command line change settings here; the engine reset clears them.
    static ServiceSettings& Mutable();

    // Reads `path` over the current values (a missing file is no error); false with a reason
    // when the file is there but does not read. Unknown keys are reported and ignored.
    static bool LoadFile(const std::string& path, std::string& error);
    // Reads the variables above that are set over the current values.
    static void ApplyEnvironment();
};

} // namespace engine
