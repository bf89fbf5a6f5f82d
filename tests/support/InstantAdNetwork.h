// An ad network for tests of the running game: every load fills in the same frame, and every
// advert shown is watched to the end and closed at once. Its banner is never drawn but takes the
// place the local network's would, so screens keep clear of it as in the game. Tests about
// adverts themselves use the local ad network instead.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAdNetworkSettings.h"

namespace testsupport {

class InstantAdNetwork : public engine::AdMediation {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void(const engine::SdkConfiguration&)> done) override {
        initialized = true;
        if (done) done(engine::SdkConfiguration{"US"});
    }
    bool IsInitialized() const override { return initialized; }
    void Load(engine::AdFormat format, const std::string& adUnit) override {
        if (ready[Index(format)]) return;
        ready[Index(format)] = true;
        Events(format).OnLoaded.Invoke(Info(format, adUnit));
    }
    bool IsReady(engine::AdFormat format, const std::string&) const override { return ready[Index(format)]; }
    void Show(engine::AdFormat format, const std::string& adUnit) override {
        const engine::AdInfo info = Info(format, adUnit);
        if (!ready[Index(format)]) {
            Events(format).OnDisplayFailed.Invoke(info, engine::AdError{-24, "AdNotReady", "nothing loaded"});
            return;
        }
        ready[Index(format)] = false;
        Events(format).OnDisplayed.Invoke(info);
        Events(format).OnRevenuePaid.Invoke(info);
        if (format == engine::AdFormat::Rewarded) Events(format).OnRewardReceived.Invoke(info);
        Events(format).OnHidden.Invoke(info);
    }
    void CreateBanner(const std::string& adUnit, engine::BannerPosition position) override {
        bannerPosition = position;
        bannerCreated = true;
        Load(engine::AdFormat::Banner, adUnit);
    }
    engine::UIRect BannerArea() const override {
        if (!bannerCreated) return {};
        const auto* shipped = engine::Resources::Load<engine::LocalAdNetworkSettings>(engine::LocalAdNetwork::SettingsPath);
        return engine::LocalAdNetwork::StripArea(shipped ? shipped->bannerStrip : engine::LocalAdNetworkSettings{}.bannerStrip, bannerPosition);
    }
    void SetBannerBackgroundColor(const std::string&, const engine::Color&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}

private:
    static int Index(engine::AdFormat format) { return static_cast<int>(format); }
    static engine::AdInfo Info(engine::AdFormat format, const std::string& adUnit) {
        return engine::AdInfo{adUnit, format, "Instant", "", 0.01};
    }
    bool initialized = false;
    bool ready[4] = {};
    bool bannerCreated = false;
    engine::BannerPosition bannerPosition = engine::BannerPosition::BottomCenter;
};

} // namespace testsupport
