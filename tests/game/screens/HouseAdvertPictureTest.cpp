// The rewarded house advert of the local ad network, as a new player meets it on a fresh install
// (no setting): a skin's advert offer on the skin screen plays it over the game, drawn at the
// phone sizes and saved into the build folder for people to look at.
#include "api/ads/AdManager.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/screens/RewardButtonC.h"
#include "game/screens/SelectSkinListC.h"
#include "game/screens/SkinGUIC.h"
#include "game/screens/SkinItemC.h"
#include "support/ScreenShots.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class HouseAdvertPictureTest : public testsupport::GameSceneFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    // A fresh install: the shipped content and the local ad network, nothing else.
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    static LocalAdNetwork& Network() { return dynamic_cast<LocalAdNetwork&>(AdMediation::Current()); }
    static constexpr float Ink = 0.008f; // a line of text covers a few hundredths of its rectangle
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

} // namespace

TEST_P(HouseAdvertPictureTest, ARewardedAdvertShowsItsOfferAndCountdownThenItsCloseButtonAndGrants) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    for (int i = 0; i < 60 * 60 && !API::Ads::AdManager::Ins()->IsRewardedReady(); ++i) Step();
    ASSERT_TRUE(API::Ads::AdManager::Ins()->IsRewardedReady());
    // Drawing every frame costs: the game runs undrawn until the pictures are taken.
    ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
    Application::Instance().RemoveSystem(*offscreen.renderer);

    auto& guis = KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs;
    guis["PlayGUIC"]->transform().Find("ShopButton")->gameObject().GetComponent<Button>()->Press();
    Run(30);
    auto* skins = dynamic_cast<SkinGUIC*>(guis["SkinGUIC"].Get());
    ASSERT_NE(skins, nullptr);
    ShopDataC* skin = DataManagerC::Ins()->ShopSkins()->Datas.back();
    ASSERT_GT(skin->Price, DataManagerC::Ins()->Coin()) << "too dear: the row offers an advert";
    for (auto& row : skins->list->UsingItems())
        if (row && row->HoldingData() == skin) row->rewardButton->button->Press();
    HouseAdvertScreen* advert = Network().Showing();
    ASSERT_NE(advert, nullptr);
    Run(60);
    ASSERT_NO_FATAL_FAILURE(shots.Save("HouseAdvert_rewarded"));
    shots.ExpectVisible(*advert, {"Panel/Title", "Panel/Body", "Countdown"}, Ink);
    shots.ExpectVisible(*advert, {"Panel/Action"});
    EXPECT_FALSE(advert->closeButton->gameObject().ActiveInHierarchy()) << "no way out before the reward";

    for (int i = 0; i < 60 * 60 && !advert->CountdownOver(); ++i) Step();
    ASSERT_TRUE(advert->CountdownOver());
    Run(2);
    ASSERT_NO_FATAL_FAILURE(shots.Save("HouseAdvert_rewarded_over"));
    shots.ExpectVisible(*advert, {"Close"});
    advert->closeButton->Press();
    Run(3);
    EXPECT_TRUE(skin->IsOwned()) << "the watched advert grants the skin";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HouseAdvertPictureTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });
