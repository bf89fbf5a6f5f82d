// The ad manager's tuning: the pacing values (also the fields of the remote JSON document and of
// its cached copy), the mediation identifiers and the manager's configuration.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/services/AdMediation.h"

#include <array>
#include <string>
#include <utility>

namespace API::Ads {

struct AdsRemoteSetting {
    static constexpr const char* BannerSettingsLabel = "Banner Settings";
    static constexpr const char* FullSettingsLabel = "Inter & Reward Video Settings";
    static constexpr const char* AOASettingsLabel = "AOA Settings";

    bool IsShowBanner = true;
    bool IsBannerInStart = true;
    int MaxClickBanner = 3;
    int TimeBetweenShowFull = 20; // seconds of real time
    int MaxClickFull = 3;
    int MaxClickVideo = 3;
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 10; // seconds
    int TimeBetweenRefocusShow = 5;   // seconds
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;

    // Empty when every value is one the game can run with; else the first field that is not.
    std::string Problem() const {
        if (TimeBetweenShowFull < 0 || TimeBetweenShowFull > 86400) return "TimeBetweenShowFull";
        if (!(MaxTimeLoadAOAInStart >= 0 && MaxTimeLoadAOAInStart <= 60)) return "MaxTimeLoadAOAInStart";
        if (TimeBetweenRefocusShow < 0 || TimeBetweenRefocusShow > 86400) return "TimeBetweenRefocusShow";
        return {};
    }

    static void Describe(engine::FieldList& f) {
        f.field("IsShowBanner", &AdsRemoteSetting::IsShowBanner)
            .field("IsBannerInStart", &AdsRemoteSetting::IsBannerInStart)
            .field("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner)
            .field("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull).Range(0, 86400)
            .field("MaxClickFull", &AdsRemoteSetting::MaxClickFull)
            .field("MaxClickVideo", &AdsRemoteSetting::MaxClickVideo)
            .field("IsShowAOA", &AdsRemoteSetting::IsShowAOA)
            .field("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart).Range(0, 60)
            .field("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow).Range(0, 86400)
            .field("IsRefocusShowAds", &AdsRemoteSetting::IsRefocusShowAds)
            .field("SkipAOAInFirstTimeLogin", &AdsRemoteSetting::SkipAOAInFirstTimeLogin);
    }
};

enum class BannerColor { Black = 0, NoColor = 1 };
inline auto EnumNames(BannerColor) {
    return std::array<std::pair<const char*, BannerColor>, 2>{{{"Black", BannerColor::Black}, {"NoColor", BannerColor::NoColor}}};
}

struct MediationConfigs {
    // A setting supplied with the build (see engine::ServiceSettings), never set in content.
    std::string SdkKey;
    std::string AppOpenAdsID;
    std::string InterID;
    std::string BannerID;
    std::string RewardedID;
    engine::BannerPosition BannerPosition = engine::BannerPosition::BottomCenter;
    API::Ads::BannerColor BannerColor = BannerColor::NoColor;

    static void Describe(engine::FieldList& f) {
        f.field("AppOpenAdsID", &MediationConfigs::AppOpenAdsID)
            .field("InterID", &MediationConfigs::InterID)
            .field("BannerID", &MediationConfigs::BannerID)
            .field("RewardedID", &MediationConfigs::RewardedID)
            .field("BannerPosition", &MediationConfigs::BannerPosition)
            .field("BannerColor", &MediationConfigs::BannerColor);
    }
};

struct AdManagerConfig {
    // A setting supplied with the build, like the SDK key.
    std::string AttributionAppToken;
    std::string RemoteConfigKey = "test_android";
    MediationConfigs Mediation;

    static void Describe(engine::FieldList& f) {
        f.field("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey).field("Mediation", &AdManagerConfig::Mediation);
    }
};

} // namespace API::Ads
