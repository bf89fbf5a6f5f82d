// Tests of the adverts start the ad manager as the shipped scene configures it, on the local ad
// network with its shipped settings, made certain (every load fills, every show displays) so
// that a test can then break what it is about.
#pragma once

#include "api/ads/AdManager.h"
#include "api/ads/AdSavedSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServiceSettings.h"
#include "support/EngineFixture.h"

#include <string>

namespace testsupport {

class AdsFixture : public EngineFixture {
protected:
    // Letters and digits only; it must never show up in a log line.
    static inline const std::string SdkKey = std::string(40, 'Q') + "x7Kp2Zr9" + std::string(38, 'w');
    static inline const std::string AttributionToken = "tok3nZq81vmw";

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        engine::ServiceSettings::Mutable().adSdkKey = SdkKey;
        engine::ServiceSettings::Mutable().attributionAppToken = AttributionToken;
        network = engine::Resources::Load<engine::LocalAdNetworkSettings>(engine::LocalAdNetwork::SettingsPath);
        ASSERT_NE(network, nullptr);
        for (engine::AdFormatSettings* format : {&network->interstitial, &network->rewarded, &network->appOpen, &network->banner}) {
            format->fillRate = 1;
            format->displayFailureRate = 0;
        }
    }

    // The scene's ad manager; `prepare` may change its configuration before it wakes.
    template <class F>
    static API::Ads::AdManager* StartAds(F prepare) {
        auto* scene = engine::Resources::Load<engine::GameObject>("Scenes/Game");
        engine::Transform& root = scene->transform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            engine::GameObject& child = root.GetChild(i)->gameObject();
            if (child.Name() != "Ads") continue;
            // The template is loaded afresh after every engine reset, so changing it stays local.
            prepare(*child.GetComponent<API::Ads::AdManager>());
            engine::Instantiate(child);
            return API::Ads::AdManager::Ins();
        }
        return nullptr;
    }
    static API::Ads::AdManager* StartAds() {
        return StartAds([](API::Ads::AdManager&) {});
    }
    // The start-up app-open decision is over: the advert was shown and closed, refused or timed
    // out, or, on the first start of an installation, skipped.
    static bool StartUpAdvertDecided(const API::Ads::AdManager& ads) {
        return ads.IsAOAShowed() || API::Ads::AdSavedSettings::IsSkippedAOA();
    }
    static engine::LocalAdNetwork& Network() { return static_cast<engine::LocalAdNetwork&>(engine::AdMediation::Current()); }
    // One frame of 0.05 s of a player who closes every advert as soon as its close button shows.
    static void PlayerStep() {
        if (auto* local = dynamic_cast<engine::LocalAdNetwork*>(&engine::AdMediation::Current()))
            if (engine::HouseAdvertScreen* shown = local->Showing())
                if (shown->CountdownOver()) shown->closeButton->Press();
        Step(0.05f);
    }
    static void RunSeconds(float seconds) {
        const double end = engine::Time::UnscaledTimeAsDouble() + seconds - 1e-6;
        while (engine::Time::UnscaledTimeAsDouble() < end) PlayerStep();
    }
    template <class P>
    static bool RunUntil(P done, float seconds = 120) {
        const double end = engine::Time::UnscaledTimeAsDouble() + seconds;
        while (!done()) {
            if (engine::Time::UnscaledTimeAsDouble() > end) return false;
            PlayerStep();
        }
        return true;
    }

    engine::LocalAdNetworkSettings* network = nullptr;
};

} // namespace testsupport
