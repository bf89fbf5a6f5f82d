// The rating pop-up as the game ships it: content/GUI/RateGUI.json with its sprites.
#include "support/ShippedContentFixture.h"
#include "support/OffscreenRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "extension/GameExtensions.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/RateGUI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace engine;
using namespace KeloExtension::GUI;

namespace {

// Drives the pop-up through pointer events, as a finger would, and collects in `opened` the links
// it asks for.
class RateGUIContentTest : public testsupport::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // The recorder takes the place of the real link opener, so a test can count the requests
        // and no page is opened.
        KeloExtension::GameExtensions::openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it must be cleared before
        // the fixture is destroyed.
        KeloExtension::GameExtensions::openUrl = nullptr;
        ShippedContentFixture::TearDown();
        // The screen size outlives a test, so the default is put back for the next one.
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // Returns null when the pop-up cannot be opened, so callers assert on the result. The 30
    // frames give the animation half a second.
    RateGUI* OpenAndSettle() {
        RateGUI* rate = GUIController::Ins()->Open<RateGUI>();
        if (rate) Run(30, 1 / 60.0f); // the show animation
        return rate;
    }
    // A finger down and up on the middle of a star, one frame apart.
    void Tap(RateGUI& rate, int star) {
        // Stars are numbered from 1 but indexed from 0, so `Tap(rate, 4)` touches `stars[3]`. The
        // number must lie between 1 and the star count, since the index is not checked.
        const Vector2 at = RectOf(rate.stars[static_cast<size_t>(star - 1)]->gameObject()).ScreenRect().Center();
        EventSystem::SendPointer(0, at, PointerPhase::Down);
        Step(1 / 60.0f);
        EventSystem::SendPointer(0, at, PointerPhase::Up);
        Step(1 / 60.0f);
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a message instead
    // of dereferencing null.
    static std::string SpriteOf(const RateStar& star) {
        return star.starImage && star.starImage->sprite ? star.starImage->sprite->name : "";
    }

    std::vector<std::string> opened;
};

TEST_F(RateGUIContentTest, TappingTheFourthStarLightsFourAndClosesHalfASecondLaterOnRealTime) {
    RateGUI* rate = OpenAndSettle();
    ASSERT_NE(rate, nullptr) << (Resources::AllErrors().empty() ? "" : Resources::AllErrors()[0].Message());
    ASSERT_EQ(rate->stars.size(), 5u);
    for (const auto& star : rate->stars) EXPECT_EQ(SpriteOf(*star), "StarOff");
    EXPECT_EQ(RectOf(rate->stars[0]->gameObject()).sizeDelta, Vector2(104, 104)) << "stars at their native size";

    Time::SetTimeScale(0); // the game may be frozen behind the pop-up
    Tap(*rate, 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SpriteOf(*rate->stars[static_cast<size_t>(i)]), i < 4 ? "StarOn" : "StarOff") << i;
    Tap(*rate, 2); // a second tap changes nothing
    EXPECT_EQ(SpriteOf(*rate->stars[3]), "StarOn");

    // The two taps took four frames, about 0.07 s. With 20 × 0.02 = 0.4 s more, at most 0.47 s has
    // passed since the first touch, just short of the half second.
    Run(20, 0.02f);
    EXPECT_TRUE(rate->gameObject().ActiveSelf()) << "still open before half a second";
    EXPECT_TRUE(opened.empty());
    // Another 0.8 s carries the total to about 1.27 s, enough for both steps.
    Run(40, 0.02f); // the store page, then the hide animation
    // Exactly one link also shows that the second tap did not trigger a second opening.
    ASSERT_EQ(opened.size(), 1u) << "four stars reach minStar";
    EXPECT_NE(opened[0].find("/store/apps/details"), std::string::npos);
    EXPECT_FALSE(rate->gameObject().ActiveSelf());
}

TEST_F(RateGUIContentTest, TheCloseButtonClosesWithoutRating) {
    RateGUI* rate = OpenAndSettle();
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->closeButtons.size(), 1u);
    const Vector2 at = RectOf(rate->closeButtons[0]->gameObject()).ScreenRect().Center();
    EventSystem::SendPointer(0, at, PointerPhase::Down);
    Step(1 / 60.0f);
    EventSystem::SendPointer(0, at, PointerPhase::Up);
    // This run covers the frame that handles the release as well as the hide animation.
    Run(30, 1 / 60.0f);
    EXPECT_FALSE(rate->gameObject().ActiveSelf());
    EXPECT_TRUE(opened.empty());
    for (const auto& star : rate->stars) EXPECT_EQ(SpriteOf(*star), "StarOff");
}

using testsupport::Pixel;

// The same pop-up drawn offscreen on a phone-shaped picture.
class RateGUIScreenshotTest : public RateGUIContentTest {
protected:
    static constexpr int Width = 450;
    static constexpr int Height = 800;

    void SetUp() override {
        RateGUIContentTest::SetUp();
        // A fatal assertion inside `Open` returns only from `Open`, so the wrapper is needed to
        // stop the set-up here too.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(Width, Height));
        // A borrowed pointer: `offscreen` owns the renderer.
        renderer = offscreen.renderer.get();
    }
    void TearDown() override {
        // The base fixtures are torn down while the offscreen renderer is still open, the reverse
        // of the order in `SetUp`.
        RateGUIContentTest::TearDown();
        offscreen.Close();
    }
    // Take a new capture after each change to the pop-up and before sampling pixels. A picture
    // that cannot be saved fails the test but does not stop it.
    void Capture(const std::string& file) {
        ASSERT_NO_FATAL_FAILURE(offscreen.Capture());
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + file, &error)) << error;
    }
    // A screen point, y up from the bottom as the UI places things.
    Pixel At(Vector2 p) const { return offscreen.AtScreen(p.x, p.y); }
    // The path is relative to the pop-up's root and must exist, because the result of `Find` is
    // used unchecked. Only the pixel at the object's centre is read.
    Pixel AtObject(const RateGUI& rate, const char* path) const {
        return At(RectOf(rate.transform().Find(path)->gameObject()).ScreenRect().Center());
    }

    testsupport::OffscreenRenderer offscreen;
    Renderer* renderer = nullptr;
};

TEST_F(RateGUIScreenshotTest, TheOpenPopUpShowsItsPanelStarsAndCloseButtonOverADimmedGame) {
    RateGUI* rate = OpenAndSettle();
    ASSERT_NE(rate, nullptr);
    Capture("skyclimb_rate_gui.png");
    const Pixel corner = At({4, 4});
    // The limit applies to the sum of three channels: 120 means an average of 40 each, and the
    // panel's 600 below an average of 200.
    EXPECT_LT(corner.r + corner.g + corner.b, 120) << "the backdrop dims the screen";
    const Pixel panel = AtObject(*rate, "Panel/Message");
    EXPECT_GT(panel.r + panel.g + panel.b, 600) << "a light panel";
    const Pixel unlit = AtObject(*rate, "Panel/Stars/Star3");
    EXPECT_NEAR(unlit.r, unlit.b, 30) << "an empty star is grey";
    const UIRect closeRect = RectOf(rate->closeButtons[0]->gameObject()).ScreenRect();
    // With y pointing up, 0.3 of the height above the centre is still inside the button, 0.2 below
    // its top edge.
    const Pixel close = At(closeRect.Center() + Vector2(0, closeRect.Height() * 0.3f)); // above the white cross
    EXPECT_GT(close.r, close.g + 80) << "a red close button";
    // Any single point of the title could fall between letters, so dark pixels are counted over
    // its whole rectangle, each comparison adding 0 or 1.
    int ink = 0;
    const UIRect title = RectOf(rate->transform().Find("Panel/Title")->gameObject()).ScreenRect();
    for (float y = title.min.y; y < title.Max().y; y += 1)
        for (float x = title.min.x; x < title.Max().x; x += 1) ink += At({x, y}).r < 100;
    EXPECT_GT(ink, 200) << "the title's dark letters";

    Tap(*rate, 4);
    // Only the tap's two frames have passed, so the pop-up is still open, well before its
    // half-second close.
    Capture("skyclimb_rate_gui_rated.png");
    // Counts from 1 to match the object names. Lit needs red more than 100 above blue and empty
    // allows a difference of 30, so no pixel can pass as both.
    for (int i = 1; i <= 5; ++i) {
        const Pixel star = AtObject(*rate, ("Panel/Stars/Star" + std::to_string(i)).c_str());
        if (i <= 4) EXPECT_GT(star.r, star.b + 100) << "a lit star is golden: " << i;
        else EXPECT_NEAR(star.r, star.b, 30) << "the fifth stays empty";
    }
}

} // namespace
