// The publishing settings kept for the build and release tools, a data asset
// ("Datas/Configs/PublishConfiguration"): the ad network's application identifiers for the two
// phone platforms and the consent addresses shown by the stores.
#pragma once

#include "engine/assets/TypeRegistry.h"

#include <string>

namespace API::Ads {

struct PublishConsentSettings {
    std::string PrivacyPolicyUrl;
    std::string TermOfServiceUrl;

    static void Describe(engine::FieldList& f) {
        f.field("PrivacyPolicyUrl", &PublishConsentSettings::PrivacyPolicyUrl)
            .field("TermOfServiceUrl", &PublishConsentSettings::TermOfServiceUrl);
    }
};

class PublishConfiguration : public engine::DataAsset {
public:
    static constexpr const char* Path = "Datas/Configs/PublishConfiguration";

    std::string AdMobAndroidAppId;
    std::string AdMobIosAppId;
    PublishConsentSettings SettingsAndroid;

    const PublishConsentSettings& Settings() const { return SettingsAndroid; }

    static void Describe(engine::FieldList& f) {
        f.field("AdMobAndroidAppId", &PublishConfiguration::AdMobAndroidAppId)
            .field("AdMobIosAppId", &PublishConfiguration::AdMobIosAppId)
            .field("SettingsAndroid", &PublishConfiguration::SettingsAndroid);
    }
};
ENGINE_SERIALIZABLE(PublishConfiguration);

} // namespace API::Ads
