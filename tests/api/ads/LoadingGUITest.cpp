#include "api/ads/LoadingGUI.h"
#include "extension/gui/GUIController.h"
#include "tests/api/ads/AdsFixture.h"

using namespace engine;
using API::LoadingGUI;

namespace {

class LoadingGUITest : public testsupport::AdsFixture {};

// The bar fills over the app-open wait and finishes one second after the decision is over;
// then the screen waits for the world, asks for the banner and hands over. The very first start
// of an installation shows no app-open advert: the bar runs to its own end, a second after the
// shipped start window.
TEST_F(LoadingGUITest, TheBarEndsOneSecondAfterTheAppOpenDecisionAndThenWaitsForTheWorld) {
    struct Case {
        const char* story;
        bool firstStart;
        float appOpenFill;
        bool cheating;
        float fullAt; // seconds after start; 0: a second after the start window
    };
    const Case cases[] = {
        {"first start of an installation: no app-open advert", true, 1, false, 0},
        {"no app-open advert loads: the start window ends the decision", false, 0, false, 0},
        {"an app-open advert shown at 2 s and closed at 5 s", false, 1, false, 6},
        {"cheat mode refuses the first advert that loads, at 2 s", false, 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        network->appOpen.fillRate = c.appOpenFill;
        if (!c.firstStart) API::Ads::AdSavedSettings::SetIsSkippedAOA(true);
        API::Ads::AdManager* ads = StartAds([&](API::Ads::AdManager& m) { m.IsCheating = c.cheating; });
        const float window = ads->RemoteSettings.MaxTimeLoadAOAInStart;
        ASSERT_LT(window, 10.0f) << "a new player waits less than ten seconds";
        bool advertShown = false;
        bool worldReady = false;
        int closed = 0;
        LoadingGUI* loading = KeloExtension::GUI::GUIController::Ins()->Open<LoadingGUI>();
        ASSERT_NE(loading, nullptr);
        loading->SetWait([&] { return worldReady; });
        loading->CloseCallback = [&] { ++closed; };
        float fullAt = 0;
        float lastFill = 0;
        while (Time::UnscaledTime() < 20) {
            const float fill = loading->loadImage->FillAmount();
            EXPECT_GE(fill, lastFill) << "the bar never goes back";
            lastFill = fill;
            if (fill >= 1 && fullAt == 0) fullAt = Time::UnscaledTime();
            advertShown |= Network().Showing() != nullptr;
            PlayerStep();
        }
        EXPECT_NEAR(fullAt, c.fullAt ? c.fullAt : window + 1, 0.15f);
        EXPECT_EQ(advertShown, c.fullAt == 6);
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
