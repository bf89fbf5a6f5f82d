// The ad network that ships with the game and works offline: it "loads" adverts after the
// latency of its settings, fills them at the settings' rate, shows house adverts for the game's
// own worlds and skins as full-screen screens of our UI, draws the banner as a strip at its
// position and pays each impression the settings' revenue. It needs no SDK key. Settings come from "Services/AdNetwork"
// and are read at each load and show, so a developer can change them while the game runs.
// A full-screen advert takes the player out of the game the way a phone's advert does: the
// application is paused while it is up and resumed when it closes.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/services/AdMediation.h"
#include "engine/services/HouseAdvertScreen.h"
#include "engine/services/LocalAdNetworkSettings.h"

#include <random>

namespace engine {

class GameObject;

class LocalAdNetwork : public AdMediation, public FrameSystem {
public:
    static constexpr const char* SettingsPath = "Services/AdNetwork";

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    bool NeedsSdkKey() const override { return false; }
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void(const SdkConfiguration&)> done) override;
    bool IsInitialized() const override { return initialized; }
    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit) override;
    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, const Color& color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    // The full-screen advert on screen, if any.
    HouseAdvertScreen* Showing() const { return showing.Get(); }
    // Worked out once per screen size.
    UIRect BannerArea() const override;
    // Where the strip of the banner template at `path` (a canvas whose first child is the strip)
    // lies on the current screen at `position`; empty when the template does not load.
    static UIRect StripArea(const std::string& path, BannerPosition position);

    // The banner strip's object while the banner is shown.
    GameObject* BannerStrip() const;
    bool IsLoading(AdFormat format) const { return slots[static_cast<int>(format)].loading; }

    void BeginFrame() override;

private:
    struct Slot {
        std::string unit;
        bool loading = false;
        bool ready = false;
        double due = 0;
    };

    const LocalAdNetworkSettings& Settings() const;
    const AdFormatSettings& FormatSettings(AdFormat format);
    AdInfo Info(AdFormat format, const std::string& unit);
    void FinishLoad(AdFormat format);
    void CloseShowing(bool watchedToEnd);
    void PlaceBanner();
    bool Chance(float rate);

    bool initialized = false;
    bool initPending = false;
    double initDue = 0;
    std::function<void(const SdkConfiguration&)> initDone;
    Slot slots[4];
    Ref<HouseAdvertScreen> showing;
    AdFormat showingFormat = AdFormat::Interstitial;
    std::string showingUnit;
    size_t nextAdvert = 0;

    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    mutable UIRect bannerArea;
    mutable Vector2 bannerAreaScreen{-1, -1}; // the screen size `bannerArea` is for
    Color bannerColor{1, 1, 1, 0};
    bool bannerCreated = false;
    bool bannerWanted = false;
    Ref<GameObject> bannerObject;

    LocalAdNetworkSettings fallback;
    std::mt19937 random{20261224};
};

} // namespace engine
