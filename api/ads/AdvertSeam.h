// Where the game asks for adverts until the ad manager exists. Each call behaves as an ad
// manager with a ready house advert that is always watched to the end: callbacks run at once.
#pragma once

#include <functional>
#include <string_view>

namespace API::Ads {

struct AdvertSeam {
    // An interstitial for `placement`; `done` runs after it.
    static void ShowFull(std::string_view placement, const std::function<void()>& done) {
        (void)placement;
        if (done) done();
    }
    // A rewarded advert for `placement`; `done(true)` when it was watched to the end. Watched at
    // once here, so an offer is never a dead end.
    static void ShowRewardedVideo(std::string_view placement, const std::function<void(bool)>& done) {
        (void)placement;
        if (done) done(true);
    }
    static bool IsInterReady() { return true; }
    // Whether the pacing rules allow a full-screen advert now.
    static bool CanShowFull() { return true; }
    // Whether the start-up app-open advert decision is over (shown, refused or timed out).
    static bool IsAOAShowed() { return true; }
    // Seconds the start-up waits at most for the app-open advert.
    static constexpr float MaxTimeLoadAOAInStart = 10.0f;
    static void ShowBanner() {}
};

} // namespace API::Ads
