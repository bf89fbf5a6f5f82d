// The skin and settings screens drawn over the running game at the phone sizes, written to the
// build folder's screenshots/, each checked for the buttons and pictures a player must see.
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"
#include "game/screens/GiftGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/ShopGUIC.h"
#include "game/screens/SkinGUIC.h"
#include "game/screens/WaitAdsGUIC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class ShopScreensPictureTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
        // Frames are drawn only for the pictures.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer);
        Step(); // the UI finds the renderer
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    PlayGUIC& Play() { return *Opened<PlayGUIC>("PlayGUIC"); }
    // A line of text covers a few hundredths of its rectangle.
    static constexpr float Ink = 0.008f;
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

TEST_P(ShopScreensPictureTest, TheSkinScreenShowsEveryRowInViewWithItsPictureNameAndOffer) {
    Data().SetCoin(420);
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("PlayGUIC_buttons"));
    shots.ExpectVisible(Play(), {"PauseButton", "ShopButton"});
    Tap(Play(), "ShopButton");
    auto* skins = Opened<SkinGUIC>("SkinGUIC");
    ASSERT_TRUE(skins && IsOpen("SkinGUIC"));
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("SkinGUIC"));
    shots.ExpectVisible(*skins, {"Panel/Header", "Panel/Close", "Panel/Coins"});
    shots.ExpectVisible(*skins, {"Panel/ShopButton"});
    const UIRect view = RectOf(skins->list->gameObject()).ScreenRect();
    int rowsSeen = 0;
    for (auto& row : skins->list->UsingItems()) {
        const UIRect r = RectOf(row->gameObject()).ScreenRect();
        if (r.min.y < view.min.y || r.Max().y > view.Max().y) continue; // scrolled out of view
        ++rowsSeen;
        SCOPED_TRACE(row->HoldingData()->ID);
        GameObject& offer = row->rewardButton->gameObject().ActiveSelf() ? row->rewardButton->gameObject()
                            : row->useButton->gameObject().ActiveSelf() ? row->useButton->gameObject()
                                                                        : *row->usingGroup;
        const std::vector<float> shares = shots.VisibleShares({&row->avatarImage->gameObject(), &offer});
        EXPECT_GT(shares[0], 0.2f) << "the picture";
        EXPECT_GT(shares[1], 0.5f) << "the offer";
        EXPECT_GT(shots.VisibleShares({&row->nameText->gameObject()})[0], Ink) << "the name";
    }
    EXPECT_GE(rowsSeen, 5) << "a phone shows at least five rows at once";
}

TEST_P(ShopScreensPictureTest, TheShopShowsTheCharacterItsTabsAndCells) {
    Data().SetCoin(150);
    Tap(Play(), "ShopButton");
    auto* skins = Opened<SkinGUIC>("SkinGUIC");
    ASSERT_NE(skins, nullptr);
    Tap(*skins, "Panel/ShopButton"); // HATS: the shop opens on its hats
    auto* shop = Opened<ShopGUIC>("ShopGUIC");
    ASSERT_TRUE(shop && IsOpen("ShopGUIC"));
    Tap(*shop, "Panel/Tabs/SkinsTab");
    ASSERT_FALSE(shop->listSkin->spawnedItems.empty());
    Run(3);
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("ShopGUIC"));
    shots.ExpectVisible(*shop, {"Panel/Header", "Panel/Close", "Panel/Tabs/SkinsTab", "Panel/Tabs/HatsTab"});
    // The character drawn by the preview camera covers a good part of its picture.
    shots.ExpectVisible(*shop, {"Panel/Stage/Picture"}, 0.08f);
    ShopItemC& first = *shop->listSkin->spawnedItems.front();
    shots.ExpectVisible(first, {"Card/Avatar", "Using"});
    shots.ExpectVisible(*shop->listSkin->spawnedItems[1], {"Card/Avatar", "Buy"});

    Tap(*shop, "Panel/Tabs/HatsTab");
    Tap(shop->listHat->spawnedItems[3]->gameObject()); // the preview tries the hat on
    Run(3);
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("ShopGUIC_hats"));
    shots.ExpectVisible(*shop->listHat->spawnedItems[1], {"Card/Avatar", "Buy"});
}

TEST_P(ShopScreensPictureTest, TheSettingsShowTheirSwitchesSlidersAndRestart) {
    Tap(Play(), "PauseButton");
    auto* settings = Opened<SettingGUIC>("SettingGUIC");
    ASSERT_TRUE(settings && IsOpen("SettingGUIC"));
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("SettingGUIC"));
    shots.ExpectVisible(*settings, {"Panel/Header", "Panel/Close", "Panel/Restart", "Panel/Group/Sound/Switch",
                                    "Panel/Group/Music/Switch", "Panel/Group/Vibration/Switch",
                                    "Panel/Group/FrameRate/Switch"},
                        0.5f);
    shots.ExpectVisible(*settings, {"Panel/Group/View/Slider/Track", "Panel/Group/Sensitivity/Slider/Track",
                                    "Panel/Group/View/Slider/HandleArea/Handle", "Panel/Group/Sensitivity/Slider/HandleArea/Handle"});
    shots.ExpectVisible(*settings, {"Panel/Group/Sound/Label", "Panel/Group/View/Label"}, Ink);
}

TEST_P(ShopScreensPictureTest, TheGiftAndTheAdvertBreakShowTheirOfferAndCountdown) {
    Data().SetCoin(60);
    auto* gift = Screens().Open<GiftGUIC>();
    ASSERT_NE(gift, nullptr);
    ShopDataC* robot = Data().ShopSkins()->Datas.back();
    gift->SetUp(robot->ID, robot->Name, robot->Description, 50, robot->Avatar.IsEmpty() ? ResourcePath{"Textures/UI/IconClimber"} : robot->Avatar, true, [] {});
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("GiftGUIC"));
    shots.ExpectVisible(*gift, {"Panel/Header", "Panel/Close", "Panel/Get", "Panel/Buy", "Panel/Glow/Avatar"});
    shots.ExpectVisible(*gift, {"Panel/Name", "Panel/Description"}, Ink);
    gift->GetReward();
    Step();
    Settle(); // gone before the next one shows

    auto* wait = Screens().Open<WaitAdsGUIC>();
    ASSERT_NE(wait, nullptr);
    Run(30); // half a second of the countdown
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("WaitAdsGUIC"));
    shots.ExpectVisible(*wait, {"Panel/Clock/Fill"}, 0.1f);
    shots.ExpectVisible(*wait, {"Panel/Title", "Panel/Clock/Time", "Panel/Message"}, Ink);
}

// The phones, and a 4:3 tablet, the shortest screen the layouts must hold on.
INSTANTIATE_TEST_SUITE_P(Phones, ShopScreensPictureTest,
                         ::testing::Values(testsupport::PhoneSizes[0], testsupport::PhoneSizes[1], testsupport::PhoneSize{768, 1024}),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
