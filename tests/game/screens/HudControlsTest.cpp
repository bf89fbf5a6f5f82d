// The play screen's controls as the game ships them: the fly and walk controls switched by the
// vehicle, the slow-motion switch, the first-play hint, the cheat panel, and the whole HUD drawn
// at the phone sizes.
#include "game/screens/ScreenFixture.h"
#include "support/ScreenShots.h"

#include "api/ads/AdManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/SelectWorldGateC.h"
#include "support/TextOnScreen.h"
#include "game/data/VehicleDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SlomoButtonC.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::Touch;

namespace {

// Starts the game with the play screen open, works its controls by their paths and checks both the
// game state and which parts of the HUD are active. HudControlsTest covers behaviour, and
// HudPictureTest brings up the same screen at several sizes, saves pictures and checks what is
// visible and what overlaps. Two pieces of state outlive a single opening of the screen: the
// stored "ShowTutorial" value, which keeps the hint away, and the ad manager's IsCheating flag,
// which the tests that set it clear again at their end.
class HudControlsTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Begin());
        play = Opened<PlayGUIC>("PlayGUIC");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `play`
        // without checking it again.
        ASSERT_NE(play, nullptr);
    }
    static VehicleDataC* Vehicle(const char* name) { return Resources::Load<VehicleDataC>(std::string("Datas/Vehicles/") + name); }
    PlayGUIC* play = nullptr;
};

TEST_F(HudControlsTest, TheMenuButtonsOpenTheSettingsSkinAndMapScreens) {
    const struct {
        const char* button;
        const char* screen;
    } cases[] = {{"PauseButton", "SettingGUIC"}, {"ShopButton", "SkinGUIC"}, {"MapButton", "MapGUIC"}};
    for (const auto& c : cases) {
        Tap(*play, c.button);
        EXPECT_TRUE(IsOpen(c.screen)) << c.button;
        Screens().Close(c.screen);
        Run(30); // closing animations, if any
        EXPECT_FALSE(IsOpen(c.screen)) << c.screen;
        // A pause left behind by one screen would show here, before the next one opens.
        EXPECT_EQ(Time::TimeScale(), 1.0f);
    }
}

TEST_F(HudControlsTest, FlyingVehiclesSwapTheJumpButtonForUpAndDown) {
    CharacterGraphicC* graphic = Player()->Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(Shows(*play, "NormalControls/Jump"));
    EXPECT_FALSE(Shows(*play, "FlyControls"));
    // The order of the rows matters, since each starts from the vehicle the last one left. The
    // final two go straight from the flying Jetpack to the HoverBike without taking anything off,
    // so the controls must follow a swap as well as a removal.
    const struct {
        const char* vehicle; // none: the vehicle is taken off
        bool flying;
    } cases[] = {{"Jetpack", true}, {nullptr, false}, {"HoverBike", false}, {"Jetpack", true}, {"HoverBike", false}};
    for (const auto& c : cases) {
        if (c.vehicle) {
            ASSERT_NE(Vehicle(c.vehicle), nullptr) << c.vehicle;
            // Checks the shipped data first, so that a changed vehicle fails here and not as a
            // puzzling HUD error below.
            ASSERT_EQ(Vehicle(c.vehicle)->IsFly, c.flying) << c.vehicle;
            graphic->SetVehicle(Vehicle(c.vehicle));
        } else {
            graphic->RemoveVehicle();
        }
        EXPECT_EQ(Shows(*play, "FlyControls/Up"), c.flying) << (c.vehicle ? c.vehicle : "off");
        EXPECT_EQ(Shows(*play, "FlyControls/Down"), c.flying);
        EXPECT_EQ(Shows(*play, "NormalControls/Jump"), !c.flying);
    }
}

TEST_F(HudControlsTest, TheSlowMotionButtonSwitchesSlowMotionAndShowsIt) {
    auto* slomo = Find(*play, "Slomo")->GetComponent<SlomoButtonC>();
    ASSERT_NE(slomo, nullptr);
    // With one sprite for both states the comparisons below would pass whatever the button showed.
    ASSERT_NE(slomo->activeSprite, slomo->disableSprite) << "on and off look different";
    EXPECT_EQ(slomo->graphicImage->sprite, slomo->disableSprite);
    // Ends on true, so slow motion is running when it is switched off from outside the button
    // below.
    for (bool on : {true, false, true}) {
        Tap(slomo->gameObject());
        EXPECT_EQ(GameplayManagerC::Ins()->IsSlowmotion(), on);
        EXPECT_EQ(slomo->graphicImage->sprite, on ? slomo->activeSprite : slomo->disableSprite);
        EXPECT_EQ(Time::TimeScale() < 1.0f, on);
    }
    GameplayManagerC::Ins()->SetIsSlowmotion(false); // from elsewhere, e.g. a development key
    EXPECT_EQ(slomo->graphicImage->sprite, slomo->disableSprite);
}

TEST_F(HudControlsTest, TheHintShowsUntilClosedOnceAndStaysClosed) {
    EXPECT_TRUE(Shows(*play, "Hint")) << "a fresh install shows how to climb";
    Tap(*play, "Hint/Ok");
    EXPECT_FALSE(Shows(*play, "Hint"));
    EXPECT_EQ(PlayerPrefs::GetInt("ShowTutorial", 0), 1);
    // The screen is closed and opened again so that it has to decide about the hint afresh, from
    // the stored value.
    Screens().Close<PlayGUIC>();
    Screens().Open<PlayGUIC>();
    Step();
    EXPECT_FALSE(Shows(*play, "Hint"));
}

// The hint asks the player to walk and jump: once both are done it goes for good. A finger laid
// on it walks, since only its button takes touches.
TEST_F(HudControlsTest, TheHintLetsGoOnceThePlayerHasWalkedAndJumped) {
    ASSERT_TRUE(Shows(*play, "Hint"));
    GameObject& hint = *Find(*play, "Hint");
    const Vector3 start = Player()->transform().Position();
    // The point is a tenth of the way across the hint, which keeps it on the left half of the
    // screen, where a drag walks. The assertion below guards this against a change of layout.
    const Vector2 onTheHint = Touch::Inside(hint, 0.1f, 0.6f);
    ASSERT_LT(onTheHint.x, Screen::Width() / 2.0f) << "on the walking half";
    Touch::Drag(onTheHint, onTheHint + Vector2{0, 160}, 30);
    // The position was copied before the drag, so the distance is what the player really moved.
    EXPECT_GT(math::Distance(Player()->transform().Position(), start), 0.5f) << "the drag walked";
    EXPECT_TRUE(Shows(*play, "Hint")) << "walked, not jumped yet";
    Tap(*play, "NormalControls/Jump");
    Run(5);
    EXPECT_FALSE(Shows(*play, "Hint"));
    // The hint went without its button being tapped, yet it leaves the same stored value as the
    // button does.
    EXPECT_EQ(PlayerPrefs::GetInt("ShowTutorial", 0), 1);
    Screens().Open<PlayGUIC>();
    Step();
    EXPECT_FALSE(Shows(*play, "Hint"));
}

TEST_F(HudControlsTest, TheHintNeverShowsOverALaterWorld) {
    ASSERT_TRUE(Shows(*play, "Hint"));
    const ListWorldDataC& worlds = *Data().Worlds();
    ASSERT_GE(worlds.Datas.size(), 2u);
    // Waits up to 3600 frames for the load's callback. An ASSERT inside a lambda leaves only the
    // lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test too.
    auto load = [&](WorldDatasC* world) {
        bool done = false;
        Lands()->Load(world, true, [&] { done = true; });
        for (int i = 0; i < 3600 && !done; ++i) Step();
        ASSERT_TRUE(done);
        Run(30);
    };
    ASSERT_NO_FATAL_FAILURE(load(worlds.Datas[1]));
    EXPECT_FALSE(Shows(*play, "Hint"));
    Screens().Open<PlayGUIC>(); // as at the next start, saved in that world
    Step();
    EXPECT_FALSE(Shows(*play, "Hint"));
    // The other world hides the hint without marking it as done, which is why it can come back
    // after the last load.
    EXPECT_EQ(PlayerPrefs::GetInt("ShowTutorial", 0), 0) << "not done: back in the hub it shows again";
    ASSERT_NO_FATAL_FAILURE(load(worlds.Datas[0]));
    EXPECT_TRUE(Shows(*play, "Hint"));
}

TEST_F(HudControlsTest, TheCheatPanelShowsOnlyInCheatMode) {
    auto* ads = API::Ads::AdManager::Ins();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(Shows(*play, "Cheats"));
    ads->IsCheating = true;
    Screens().Open<PlayGUIC>(); // the panel follows the mode each time the screen opens
    Step();
    ASSERT_TRUE(Shows(*play, "Cheats"));
    // Read before the tap, so the check holds whatever balance a new game starts with.
    const int coins = Data().Coin();
    Tap(*play, "Cheats/Coins");
    EXPECT_EQ(Data().Coin(), coins + 1000);
    EXPECT_EQ(TextOf(*play, "CoinBar/Count"), std::to_string(coins + 1000));
    ads->IsCheating = false;
    Screens().Open<PlayGUIC>();
    // No frame runs between opening and this check, so the panel has to be hidden by the opening
    // itself.
    EXPECT_FALSE(Shows(*play, "Cheats"));
}

// The whole HUD over the running game at the phone sizes, saved into the build folder.
class HudPictureTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set before the game begins, so its screens are laid out for this size from the start.
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
        play = Opened<PlayGUIC>("PlayGUIC");
        ASSERT_NE(play, nullptr);
        // The renderer is opened only after the game has started, and then taken out of the
        // application's systems, so neither the start nor the frames between pictures are drawn.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer); // frames are drawn for the pictures only
        Step(); // the UI finds the renderer
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // TearDown also runs after a SetUp that stopped early, when there may be no renderer yet.
        // Otherwise the renderer goes back among the systems before it is closed, undoing the
        // removal in SetUp.
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    // The share of its rectangle a text must cover to count as visible, 0.8 percent. Letters fill
    // little of their box, so texts need a lower bar than buttons and icons, which use the
    // default.
    static constexpr float Ink = 0.008f;
    PlayGUIC* play = nullptr;
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

TEST_P(HudPictureTest, EveryControlOfTheHudShows) {
    Data().SetCoin(1250);
    ASSERT_NO_FATAL_FAILURE(shots.Save("PlayGUIC_hint"));
    shots.ExpectVisible(*play, {"Hint/Ok"});
    shots.ExpectVisible(*play, {"Hint/Title", "Hint/Text"}, Ink);
    Tap(*play, "Hint/Ok");
    ASSERT_NO_FATAL_FAILURE(shots.Save("PlayGUIC"));
    shots.ExpectVisible(*play, {"PauseButton", "ShopButton", "MapButton", "Slomo", "DoubleJumpBooster", "HighJumpBooster",
                                "NormalControls/Jump", "CoinBar", "HeightDisplay", "TimeDisplay"});
    shots.ExpectVisible(*play, {"CoinBar/Count", "LandName"}, Ink);

    Player()->Graphic()->SetVehicle(Resources::Load<VehicleDataC>("Datas/Vehicles/Jetpack"));
    API::Ads::AdManager::Ins()->IsCheating = true;
    // The cheat panel is decided when the screen opens, so the screen is opened again. The Jetpack
    // is already on, and one picture shows both the fly controls and the cheats.
    Screens().Open<PlayGUIC>();
    Step();
    ASSERT_NO_FATAL_FAILURE(shots.Save("PlayGUIC_flying_cheats"));
    shots.ExpectVisible(*play, {"FlyControls/Up", "FlyControls/Down", "Cheats/Coins", "Cheats/NextLand"});
    API::Ads::AdManager::Ins()->IsCheating = false;
}

// The names over the hub's world gates as the first view shows them, under the first-play hint
// and once it has gone: tall enough to read on a phone and clear of every control of the play
// screen and of the hint's card, which covers no control either (only the readouts of a climb
// not started yet).
TEST_P(HudPictureTest, TheHubsGateNamesAreReadableAndClearOfTheControlsAndTheHint) {
    Run(60); // the camera settles behind the player
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    GameObject& hint = *Find(*play, "Hint");
    // Rectangles that only touch count as apart: one spanning x 0 to 100 and one starting at 100
    // share a width of 0.
    auto apart = [](const UIRect& a, const UIRect& b) {
        const UIRect overlap = a.Intersect(b);
        return overlap.size.x <= 0 || overlap.size.y <= 0;
    };
    // Gives position and size in whole pixels, such as "10,20 100x50", for the failure messages.
    auto at = [](const UIRect& r) {
        return std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " " + std::to_string(int(r.size.x)) + "x" +
               std::to_string(int(r.size.y));
    };
    // The pass with the hint must come first, because closing the hint is final.
    for (const bool hintUp : {true, false}) {
        SCOPED_TRACE(hintUp ? "under the hint" : "the hint closed");
        if (!hintUp) Tap(*play, "Hint/Ok");
        ASSERT_EQ(Shows(*play, "Hint"), hintUp);
        ASSERT_NO_FATAL_FAILURE(shots.Save(hintUp ? "PlayGUIC_hub_gates_hint" : "PlayGUIC_hub_gates"));
        std::vector<UIRect> controls;
        // Collected anew in each pass, since closing the hint changes what is active. The hint's
        // own graphics are children of the play screen and so count as controls while it is up.
        // Graphics with almost no opacity are left out, as they cannot hide a name.
        for (Graphic* graphic : play->gameObject().GetComponentsInChildren<Graphic>()) {
            GameObject& element = graphic->gameObject();
            if (!element.ActiveInHierarchy() || graphic->color.a <= 0.01f) continue;
            const UIRect rect = RectOf(element).ScreenBounds();
            controls.push_back(rect);
        }
        int buttons = 0;
        for (Selectable* control : play->gameObject().GetComponentsInChildren<Selectable>()) {
            GameObject& element = control->gameObject();
            // This loop matters only while the hint is up. The hint's own button is skipped
            // because it lies on the card by design.
            if (!hintUp || !element.ActiveInHierarchy() || element.transform().IsChildOf(hint.transform())) continue;
            ++buttons;
            const UIRect rect = RectOf(element).ScreenBounds();
            EXPECT_TRUE(apart(rect, RectOf(hint).ScreenBounds())) << element.Name() << " at " << at(rect) << " under the hint";
        }
        if (hintUp) {
            // Without a minimum count the loop above would also pass if it had found no buttons at
            // all.
            EXPECT_GE(buttons, 7) << "the menu, slow-motion, booster and jump buttons";
        }
        int names = 0;
        std::vector<UIRect> named;
        for (SelectWorldGateC* gate : Lands()->firstLand()->gameObject().GetComponentsInChildren<SelectWorldGateC>()) {
            TextMesh* title = gate->gameObject().GetComponentInChildren<TextMesh>();
            ASSERT_NE(title, nullptr) << gate->gameObject().Name();
            SCOPED_TRACE(title->Text());
            ++names;
            for (const UIRect& line : testsupport::TextLinesOnScreen(*title, *camera)) {
                // The limit is in pixels and so fits one width only; the other sizes check just
                // position and overlap.
                if (GetParam().width == 720) {
                    EXPECT_GE(line.size.y, 28.0f) << "its letters' height in pixels";
                }
                EXPECT_GE(line.min.x, 0.0f);
                EXPECT_LE(line.Max().x, float(GetParam().width));
                for (const UIRect& control : controls) EXPECT_TRUE(apart(line, control)) << "under a control at " << at(control);
                // `named` holds the lines of earlier gates only.
                for (const UIRect& other : named) EXPECT_TRUE(apart(line, other)) << "over another gate's name";
            }
            // Added after the checks, so that two lines of the same name are not compared with
            // each other.
            for (const UIRect& line : testsupport::TextLinesOnScreen(*title, *camera)) named.push_back(line);
        }
        // The hub has no gate to itself, so three worlds would need two gates. The count also
        // catches a land where no gate was found and nothing was checked.
        EXPECT_EQ(names, static_cast<int>(Data().Worlds()->Datas.size()) - 1) << "a gate per world beside the hub";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HudPictureTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });
// A tablet's 3:4 shape. It needs a prefix of its own, since gtest wants each instantiation of a
// suite to have a different name.
INSTANTIATE_TEST_SUITE_P(Tablet, HudPictureTest, ::testing::Values(testsupport::PhoneSize{1536, 2048}),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
