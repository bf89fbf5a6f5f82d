/*
 * Checks the timing of the loading screen against the start-up advert decision. Each case starts
 * the ad manager with its own fill rate and cheat flag, opens the screen, and steps 20 seconds of
 * frames while the world is held back. Only then is the world released, which separates the end of
 * the bar from the closing of the screen.
 */
#include "api/ads/LoadingGUI.h"
#include "extension/gui/GUIController.h"
#include "tests/api/ads/AdsFixture.h"

using namespace engine;
using API::LoadingGUI;

namespace {

class LoadingGUITest : public testsupport::AdsFixture {};

// The bar fills over the app-open wait and finishes one second after the decision is over;
// then the screen waits for the world, asks for the banner and hands over.
TEST_F(LoadingGUITest, TheBarEndsOneSecondAfterTheAppOpenDecisionAndThenWaitsForTheWorld) {
    struct Case {
        const char* story;
        float appOpenFill;
        bool cheating;
        float fullAt; // seconds after start
    };
    // Each fullAt is the decision time plus one second: 10 + 1, 5 + 1 and 2 + 1.
    const Case cases[] = {
        {"no app-open advert loads: the start window ends the decision", 0, false, 11},
        {"an app-open advert shown at 2 s and closed at 5 s", 1, false, 6},
        {"cheat mode refuses the first advert that loads, at 2 s", 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        // Loads the network settings again, so the fill rate of the case before does not carry
        // over.
        SetUp();
        network->appOpen.fillRate = c.appOpenFill;
        StartAds([&](API::Ads::AdManager& m) { m.IsCheating = c.cheating; });
        bool worldReady = false;
        int closed = 0;
        LoadingGUI* loading = KeloExtension::GUI::GUIController::Ins()->Open<LoadingGUI>();
        ASSERT_NE(loading, nullptr);
        // Captured by reference: setting the flag further down is enough to end the wait.
        loading->SetWait([&] { return worldReady; });
        loading->CloseCallback = [&] { ++closed; };
        float fullAt = 0;
        float lastFill = 0;
        while (Time::UnscaledTime() < 20) {
            const float fill = loading->loadImage->FillAmount();
            EXPECT_GE(fill, lastFill) << "the bar never goes back";
            lastFill = fill;
            // Zero means not full yet, so only the first full frame is recorded.
            if (fill >= 1 && fullAt == 0) fullAt = Time::UnscaledTime();
            PlayerStep();
        }
        EXPECT_NEAR(fullAt, c.fullAt, 0.15f);
        EXPECT_TRUE(loading->loadEnded);
        EXPECT_EQ(closed, 0) << "the world is not ready yet";
        EXPECT_EQ(Network().BannerStrip(), nullptr);

        worldReady = true;
        RunSeconds(1.5f);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Network().BannerStrip() != nullptr, !c.cheating) << "the banner is asked for on closing";
    }
}

} // namespace
