// The attribution service: started with the application's token, it tracks ad-revenue records.
// The local back end appends each record as a JSON line to "attribution.jsonl" in the data
// folder. The token is kept only to sign requests to a real service; it is never written.
#pragma once

#include "engine/services/JsonLinesFile.h"

#include <memory>
#include <string>

namespace engine {

struct AdRevenue {
    std::string source; // the SDK that paid, e.g. "applovin_max_sdk"
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class Attribution {
public:
    static constexpr const char* FileName = "attribution.jsonl";
    static constexpr const char* SourceMediation = "mediation_sdk";

    static Attribution& Get();

    // `production` false is the sandbox. Tracking before start is dropped, as the service does.
    void Start(const std::string& appToken, bool production);
    bool IsStarted() const { return started; }
    void TrackAdRevenue(const AdRevenue& record);
    int Tracked() const { return tracked; }

    void Reset();

private:
    Attribution() = default;
    bool started = false;
    bool production = true;
    std::string token;
    int tracked = 0;
    std::unique_ptr<JsonLinesFile> file;
};

} // namespace engine
