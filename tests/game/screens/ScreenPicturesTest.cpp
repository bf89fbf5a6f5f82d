// The skin and settings screens drawn over the running game at the phone sizes, written to the
// build folder's screenshots/, each checked for the buttons and pictures a player must see.
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "game/data/ShopDataC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/SkinGUIC.h"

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
    ASSERT_NO_FATAL_FAILURE(shots.Save("PlayGUIC_buttons"));
    shots.ExpectVisible(Play(), {"PauseButton", "ShopButton"});
    Tap(Play(), "ShopButton");
    auto* skins = Opened<SkinGUIC>("SkinGUIC");
    ASSERT_TRUE(skins && IsOpen("SkinGUIC"));
    Step();
    ASSERT_NO_FATAL_FAILURE(shots.Save("SkinGUIC"));
    shots.ExpectVisible(*skins, {"Panel/Header", "Panel/Close", "Panel/Coins"});
    shots.ExpectVisible(*skins, {"Panel/Hint"}, Ink);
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

TEST_P(ShopScreensPictureTest, TheSettingsShowTheirSwitchesSlidersAndRestart) {
    Tap(Play(), "PauseButton");
    auto* settings = Opened<SettingGUIC>("SettingGUIC");
    ASSERT_TRUE(settings && IsOpen("SettingGUIC"));
    Step();
    ASSERT_NO_FATAL_FAILURE(shots.Save("SettingGUIC"));
    shots.ExpectVisible(*settings, {"Panel/Header", "Panel/Close", "Panel/Restart", "Panel/Group/Sound/Switch",
                                    "Panel/Group/Music/Switch", "Panel/Group/Vibration/Switch"},
                        0.5f);
    shots.ExpectVisible(*settings, {"Panel/Group/View/Slider/Track", "Panel/Group/Sensitivity/Slider/Track",
                                    "Panel/Group/View/Slider/HandleArea/Handle", "Panel/Group/Sensitivity/Slider/HandleArea/Handle"});
    shots.ExpectVisible(*settings, {"Panel/Group/Sound/Label", "Panel/Group/View/Label"}, Ink);
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopScreensPictureTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
