// Labels and names the publishing tools group their settings under.
#pragma once

#include "engine/services/ServiceSettings.h"

#include <string>

namespace API::Ads {

struct PublisherConst {
    static constexpr const char* PublishInfors = "Publish infors";
    static constexpr const char* SheetLink = "Publish infors/Sheet link";
    static constexpr const char* Others = "Others";
    static constexpr const char* Version = "Others/Version";
    static constexpr const char* GoogleServiceFileGroup = "Others/GOOGLE_SERVICE_FILE_GROUP";

    // The analytics service's platform configuration file, a setting supplied with the build.
    static const std::string& GoogleServiceFileName() { return engine::ServiceSettings::Get().googleServiceFileName; }
    static constexpr const char* RemoteKeySuffixes = "android";
};

} // namespace API::Ads
