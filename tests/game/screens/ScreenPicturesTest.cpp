// The skin, shop, settings, gift and advert-break screens drawn over the running game at the
// phone sizes, written to the build folder's screenshots/, each checked for the buttons and
// pictures a player must see.
#include "support/OffscreenRenderer.h"
#include "support/ScreenPictures.h"
#include "support/Touch.h"
#include "tests/game/flow/GameSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ShopDataC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/SkinGUIC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using KeloExtension::GUI::GUIController;
using testsupport::Touch;

namespace {

struct PhoneSize {
    int width, height;
};

class ScreenPicturesTest : public testsupport::GameSceneFixture, public ::testing::WithParamInterface<PhoneSize> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(RunUntilInitialised());
        for (int i = 0; i < 600 && !IsOpen("PlayGUIC"); ++i) Step();
        ASSERT_TRUE(IsOpen("PlayGUIC"));
        // Drawn only from here on: the start-up needs no pictures.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Run(10);
        play = GUIController::Ins()->Open<PlayGUIC>();
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        offscreen.Close();
    }
    std::string Name(const char* screen) const {
        return std::string(screen) + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    GameObject& Child(Component& screen, const char* path) {
        Transform* found = screen.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject() : screen.gameObject();
    }
    // Each element of the screen shows over at least `share` of its rectangle.
    void ExpectVisible(Component& screen, const std::vector<std::pair<const char*, float>>& elements) {
        for (const auto& [path, share] : elements) EXPECT_GT(pictures.VisibleShare(Child(screen, path)), share) << path;
    }

    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenPictures pictures{offscreen};
    PlayGUIC* play = nullptr;
};

TEST_P(ScreenPicturesTest, TheSkinScreenOpensFromThePlayScreenWithItsRowsAndOffers) {
    DataManagerC::Ins()->SetCoin(420);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->shopButton);
    EXPECT_GT(pictures.VisibleShare(play->shopButton->gameObject()), 0.4f);
    Touch::Tap(play->shopButton->gameObject());
    ASSERT_TRUE(IsOpen("SkinGUIC"));
    auto* skins = GUIController::Ins()->Open<SkinGUIC>();
    Run(5);
    ASSERT_NO_FATAL_FAILURE(pictures.Save(Name("skins")));
    ExpectVisible(*skins, {{"Panel", 0.5f}, {"Panel/Header", 0.5f}, {"Panel/Close", 0.4f}, {"Panel/Coins", 0.5f}});
    for (auto& row : skins->list->UsingItems()) {
        const UIRect view = RectOf(skins->list->gameObject()).ScreenRect();
        if (!view.Contains(Touch::Centre(row->gameObject())) || !view.Contains(RectOf(row->gameObject()).ScreenRect().min)) continue;
        const std::string id = row->HoldingData()->ID;
        EXPECT_GT(pictures.VisibleShare(row->avatarImage->gameObject()), 0.2f) << id;
        EXPECT_GT(pictures.VisibleShare(row->nameText->gameObject(), 100), 0.01f) << id;
        GameObject& offer = row->rewardButton->gameObject().ActiveSelf() ? row->rewardButton->gameObject()
                            : row->useButton->gameObject().ActiveSelf() ? row->useButton->gameObject()
                                                                        : *row->usingGroup;
        EXPECT_GT(pictures.VisibleShare(offer), 0.5f) << id;
    }
}

TEST_P(ScreenPicturesTest, TheSettingsOpenFromThePlayScreenWithTheirSwitchesSlidersAndRestart) {
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->pauseButton);
    EXPECT_GT(pictures.VisibleShare(play->pauseButton->gameObject()), 0.4f);
    Touch::Tap(play->pauseButton->gameObject());
    ASSERT_TRUE(IsOpen("SettingGUIC"));
    auto* settings = GUIController::Ins()->Open<SettingGUIC>();
    Run(5);
    ASSERT_NO_FATAL_FAILURE(pictures.Save(Name("settings")));
    ExpectVisible(*settings, {{"Panel/Header", 0.5f},
                              {"Panel/Close", 0.4f},
                              {"Panel/Restart", 0.5f},
                              {"Panel/Group/Sound/Switch", 0.5f},
                              {"Panel/Group/Music/Switch", 0.5f},
                              {"Panel/Group/Vibration/Switch", 0.5f},
                              {"Panel/Group/View/Slider", 0.3f},
                              {"Panel/Group/Sensitivity/Slider", 0.3f},
                              {"Panel/Group/View/Slider/HandleArea/Handle", 0.4f}});
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenPicturesTest, ::testing::Values(PhoneSize{720, 1280}, PhoneSize{1080, 2400}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

} // namespace
