// The ad mediation service as the game sees it: an SDK key and initialisation; load, ready test
// and show for interstitial, rewarded and app-open adverts by ad unit identifier; a banner that
// is created, coloured, shown and hidden; and per-format notifications. Every notification is
// raised on the main thread, during the frame in which the service learnt of it.
// The default back end is the local house-advert network, which needs no SDK key, so adverts
// work on a fresh install; a port that links a real network's SDK installs it, and the SDK key
// setting then selects it.
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/ui/UIRect.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3 };
const char* AdFormatName(AdFormat format); // "INTER", "REWARDED", "APPOPEN", "BANNER"

enum class BannerPosition {
    TopLeft = 0, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight
};
inline auto EnumNames(BannerPosition) {
    using P = BannerPosition;
    return std::array<std::pair<const char*, P>, 9>{{{"TopLeft", P::TopLeft}, {"TopCenter", P::TopCenter},
        {"TopRight", P::TopRight}, {"Centered", P::Centered}, {"CenterLeft", P::CenterLeft},
        {"CenterRight", P::CenterRight}, {"BottomLeft", P::BottomLeft}, {"BottomCenter", P::BottomCenter},
        {"BottomRight", P::BottomRight}}};
}

// What the service tells about one advert; revenue is in US dollars.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string codeName; // "NoFill", "AdNotReady", ...
    std::string message;
};

struct SdkConfiguration {
    std::string countryCode;
};

// The notifications of one format; a banner raises no displayed or hidden, only a rewarded
// advert raises `OnRewardReceived`.
struct AdEvents {
    Event<const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed; // ad unit, error
    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&, const AdError&> OnDisplayFailed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&> OnHidden;
    Event<const AdInfo&> OnRevenuePaid;
    Event<const AdInfo&> OnRewardReceived;
};

class AdMediation {
public:
    virtual ~AdMediation();

    // The installed service; a fresh engine has the local ad network.
    static AdMediation& Current();
    // Makes `service` the current one (the engine reset goes back to the local ad network).
    static void Install(std::unique_ptr<AdMediation> service);
    // The service to run with `sdkKey`: the installed one, unless it needs a key and none is
    // given, in which case the local ad network is installed in its place.
    static AdMediation& ForSdkKey(const std::string& sdkKey);

    // A real network's SDK starts only with its key; the local ad network needs none.
    virtual bool NeedsSdkKey() const { return true; }
    virtual void SetSdkKey(const std::string& key) = 0;
    // `done` runs once the service is ready; a service that needs a key never runs it without one.
    virtual void Initialize(std::function<void(const SdkConfiguration&)> done) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    // Shows a loaded full-screen advert; one that is not loaded raises `OnDisplayFailed`.
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, const Color& color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    // Where the banner shows on the screen, in pixels from its bottom-left corner, from
    // `CreateBanner` on: the same while it is hidden or not yet loaded, so screens keep clear of it
    // without moving when it comes and goes. Empty before the banner is created.
    virtual UIRect BannerArea() const = 0;

    AdEvents& Events(AdFormat format) { return events[static_cast<int>(format)]; }

private:
    AdEvents events[4];
};

} // namespace engine
