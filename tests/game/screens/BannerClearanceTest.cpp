// Every screen of the game with the banner advert up, as a fresh install shows it on the shipped
// local ad network, at the reference phone, a tall phone and a 4:3 tablet: each control, list and
// text lies clear of the banner, and the pictures go to the build folder's screenshots/.
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/ShopDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/screens/CompleteGameGUIC.h"
#include "game/screens/GiftGUIC.h"
#include "game/screens/GoBackGUIC.h"
#include "game/screens/NewLandGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/ShopGUIC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class BannerClearanceTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AdMediation::Install(std::make_unique<LocalAdNetwork>()); // the banner of a fresh install
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer); // frames are drawn for the pictures only
        for (int i = 0; i < 60 * 10 && !Network().BannerStrip(); ++i) Step();
        ASSERT_NE(Network().BannerStrip(), nullptr) << "the banner shows once the loading screen has closed";
        banner = RectOf(Network().BannerStrip()->transform().GetChild(0)->gameObject()).ScreenRect();
        ASSERT_GT(banner.size.y, 0.0f);
        EXPECT_EQ(AdMediation::Current().BannerArea(), banner) << "the banner is where the service says";
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    static LocalAdNetwork& Network() { return static_cast<LocalAdNetwork&>(AdMediation::Current()); }

    // What a player sees or touches on `screen`: graphics with some colour, texts with words, and
    // controls, each cut to the lists' views that clip it. Backdrops over the whole screen may
    // lie under the banner; nothing else may.
    void ExpectClearOfTheBanner(GameObject& screen, const std::string& picture) {
        ASSERT_NO_FATAL_FAILURE(shots.Save(picture));
        const Vector2 whole = ScreenSizeVector();
        for (Graphic* graphic : screen.GetComponentsInChildren<Graphic>()) {
            GameObject& element = graphic->gameObject();
            if (!graphic->IsActiveAndEnabled()) continue;
            const auto* text = element.GetComponent<Text>();
            const bool drawn = graphic->color.a > 0.01f && (!text || !text->text().empty());
            if (!drawn && !element.GetComponent<Selectable>()) continue;
            UIRect rect = RectOf(element).ScreenBounds();
            for (Transform* up = element.transform().Parent(); up; up = up->Parent())
                if (up->gameObject().GetComponent<RectMask2D>()) rect = rect.Intersect(RectOf(up->gameObject()).ScreenRect());
            if (rect.size.x <= 0 || rect.size.y <= 0) continue; // scrolled out of its list's view
            if (rect.size.x >= whole.x - 1 && rect.size.y >= whole.y - 1) continue;
            const UIRect under = rect.Intersect(banner);
            EXPECT_TRUE(under.size.x <= 0.5f || under.size.y <= 0.5f)
                << picture << ": " << Path(screen, element) << " lies " << under.size.y << " px under the banner";
        }
    }
    static std::string Path(GameObject& root, GameObject& element) {
        std::string path = element.Name();
        for (Transform* up = element.transform().Parent(); up && &up->gameObject() != &root; up = up->Parent())
            path = up->gameObject().Name() + "/" + path;
        return path;
    }
    // Opens a screen by its class name, lets it finish appearing, checks it and closes it again.
    void Check(const std::string& name, const std::function<void(KeloExtension::GUI::BaseGUI&)>& fill = {},
               const std::string& picture = "") {
        SCOPED_TRACE(name);
        KeloExtension::GUI::BaseGUI* screen = Screens().Open(name);
        ASSERT_NE(screen, nullptr);
        if (fill) fill(*screen);
        Step();
        Settle(); // the show animation has ended
        ExpectClearOfTheBanner(screen->gameObject(), "Banner_" + (picture.empty() ? name : picture));
        Screens().Close(name);
        Run(3);
        DismissAdverts(); // closing some screens asks for an interstitial
        Settle(); // gone before the next one shows
    }
    // Closes a full-screen house advert, if one came, with the back key as a player may.
    static void DismissAdverts() {
        for (int i = 0; i < 10 && Network().Showing(); ++i) {
            Run(30);
            Input::InjectKey(Key::Escape, true);
            Step();
            Input::InjectKey(Key::Escape, false);
            Run(3);
        }
        ASSERT_EQ(Network().Showing(), nullptr);
    }

    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
    UIRect banner;
};

TEST_P(BannerClearanceTest, ThePlayScreensControlsStayClearOfTheBanner) {
    auto* play = Opened<PlayGUIC>("PlayGUIC");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(Shows(*play, "Hint"));
    Step(); // the screens' first frame since the pictures' renderer opened
    ExpectClearOfTheBanner(play->gameObject(), "Banner_PlayGUIC_hint");
    Tap(*play, "Hint/Ok");
    ExpectClearOfTheBanner(play->gameObject(), "Banner_PlayGUIC");
    Player()->Graphic()->SetVehicle(Resources::Load<VehicleDataC>("Datas/Vehicles/Jetpack"));
    API::Ads::AdManager::Ins()->IsCheating = true;
    Screens().Open<PlayGUIC>();
    Step();
    ASSERT_TRUE(Shows(*play, "FlyControls/Down") && Shows(*play, "Cheats"));
    ExpectClearOfTheBanner(play->gameObject(), "Banner_PlayGUIC_flying_cheats");
    API::Ads::AdManager::Ins()->IsCheating = false;
}

TEST_P(BannerClearanceTest, EveryOtherScreenStaysClearOfTheBanner) {
    const std::vector<LandDataC*> lands = Data().Worlds()->GetAllLands();
    ASSERT_GE(lands.size(), 3u);
    lands[1]->Unlock();
    Data().SetCoin(120);
    Check("SkinGUIC");
    Check("ShopGUIC", {}, "ShopGUIC_skins");
    Check("ShopGUIC", [](KeloExtension::GUI::BaseGUI& shop) { static_cast<ShopGUIC&>(shop).SelectTab(1); }, "ShopGUIC_hats");
    Check("SettingGUIC");
    Check("GiftGUIC", [](KeloExtension::GUI::BaseGUI& gift) {
        ShopDataC* skin = Data().ShopSkins()->Datas.back();
        static_cast<GiftGUIC&>(gift).SetUp(skin->ID, skin->Name, skin->Description, 50, skin->Avatar, true, [] {});
    });
    Check("WaitAdsGUIC");
    Check("MapGUIC");
    Check("NewLandGUIC", [&](KeloExtension::GUI::BaseGUI& screen) { static_cast<NewLandGUIC&>(screen).SetLand(lands[1]); });
    Check("GoBackGUIC", [&](KeloExtension::GUI::BaseGUI& screen) { static_cast<GoBackGUIC&>(screen).SetLand(lands[1]); });
    Check("LoadWorldGUIC");
    Check("CompleteGameGUIC", [](KeloExtension::GUI::BaseGUI& screen) { static_cast<CompleteGameGUIC&>(screen).SetClimb(554, 458.7f); });
    Check("RestartGameGUIC");
    Check("DownloadGUIC");
    Check("RateGUI");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerClearanceTest,
                         ::testing::Values(testsupport::PhoneSize{720, 1280}, testsupport::PhoneSize{1080, 2400},
                                           testsupport::PhoneSize{1536, 2048}),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
