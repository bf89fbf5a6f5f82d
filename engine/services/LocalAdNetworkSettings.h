// How the local ad network behaves, read from "Services/AdNetwork": per format the share of
// loads that fill, the load latency, the share of shows that fail, what an impression pays and
// how long the advert runs before it can be closed; and the house adverts it shows in turn.
#pragma once

#include "engine/assets/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {

struct AdFormatSettings {
    float fillRate = 1;           // 0..1, the share of loads that get an advert
    float loadLatency = 1;        // seconds of real time from a load to its answer
    float displayFailureRate = 0; // 0..1, the share of shows that fail
    float revenue = 0.01f;        // US dollars per impression
    float countdown = 5;          // seconds before the close button appears (rewarded: before the reward)

    static void Describe(FieldList& f) {
        f.field("fillRate", &AdFormatSettings::fillRate).Range(0, 1)
            .field("loadLatency", &AdFormatSettings::loadLatency).Range(0, 600)
            .field("displayFailureRate", &AdFormatSettings::displayFailureRate).Range(0, 1)
            .field("revenue", &AdFormatSettings::revenue).Range(0, 1000)
            .field("countdown", &AdFormatSettings::countdown).Range(0, 600);
    }
};

// One house advert: what it promotes, in a colour panel.
struct HouseAdvert {
    std::string title;
    std::string body;
    std::string action = "PLAY NOW";
    Color color = Color::White();

    static void Describe(FieldList& f) {
        f.field("title", &HouseAdvert::title).Shown().field("body", &HouseAdvert::body).Shown()
            .field("action", &HouseAdvert::action).Shown().field("color", &HouseAdvert::color);
    }
};

class LocalAdNetworkSettings : public DataAsset {
public:
    std::string networkName = "SkyclimbHouse";
    std::string countryCode = "US";
    float initLatency = 0.5f; // seconds of real time
    AdFormatSettings interstitial;
    AdFormatSettings rewarded;
    AdFormatSettings appOpen;
    AdFormatSettings banner;
    std::vector<HouseAdvert> adverts;
    // Templates of the full-screen advert and of the banner strip.
    std::string screen = "Services/HouseAdvert";
    std::string bannerStrip = "Services/HouseBanner";

    static void Describe(FieldList& f) {
        f.field("networkName", &LocalAdNetworkSettings::networkName)
            .field("countryCode", &LocalAdNetworkSettings::countryCode)
            .field("initLatency", &LocalAdNetworkSettings::initLatency).Range(0, 600)
            .field("interstitial", &LocalAdNetworkSettings::interstitial)
            .field("rewarded", &LocalAdNetworkSettings::rewarded)
            .field("appOpen", &LocalAdNetworkSettings::appOpen)
            .field("banner", &LocalAdNetworkSettings::banner)
            .field("adverts", &LocalAdNetworkSettings::adverts)
            .field("screen", &LocalAdNetworkSettings::screen)
            .field("bannerStrip", &LocalAdNetworkSettings::bannerStrip);
    }
    // The network needs adverts to show and both templates to show them in.
    void Validate(LoadContext& context) const override;
};
ENGINE_SERIALIZABLE(LocalAdNetworkSettings);

} // namespace engine
