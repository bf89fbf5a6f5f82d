// Where the game asks for adverts until the ad manager exists. Each call behaves as the ad
// manager does when no advert is available: callbacks run at once, nothing is shown.
#pragma once

#include <functional>
#include <string_view>

namespace API::Ads {

struct AdvertSeam {
    // An interstitial for `placement`; `done` runs after it (at once when none is shown).
    static void ShowFull(std::string_view placement, const std::function<void()>& done) {
        (void)placement;
        if (done) done();
    }
    // A rewarded advert for `placement`; `rewarded` runs when the player has earned the reward.
    // With no advert to watch the reward is granted, so an offer is never a dead end.
    static void ShowReward(std::string_view placement, const std::function<void()>& rewarded) {
        (void)placement;
        if (rewarded) rewarded();
    }
    // Whether the start-up app-open advert decision is over (shown, refused or timed out).
    static bool IsAOAShowed() { return true; }
    // Seconds the start-up waits at most for the app-open advert.
    static constexpr float MaxTimeLoadAOAInStart = 10.0f;
    static void ShowBanner() {}
};

} // namespace API::Ads
