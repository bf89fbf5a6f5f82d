// The pop-ups as they ship pop in and out: a fade of the whole screen and a scale or slide of
// its panel, on real time so they play while the game is paused, ending exactly on their
// configured looks, hidden when closed in the middle of showing.
#include "game/screens/ScreenFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "extension/KeloEManager.h"
#include "extension/gui/GraphicFade.h"
#include "extension/gui/GraphicMove.h"
#include "extension/gui/GraphicScale.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace KeloExtension::Animation;
using KeloExtension::GUI::BaseGUI;

namespace {

// Opens the shipped pop-ups one after another and measures how far their animations have gone, as
// a share from 0 (hidden look) to 1 (visible look). The measure is taken right after opening, two
// frames later, once settled, after a second opening and after a close in the middle. A second
// test sends a tap during the show and another one afterwards. The game is paused at the end of
// SetUp, so the scaled clock must stand still while the unscaled one carries the animations.
class PopupAnimationTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Begin());
        KeloExtension::KeloEManager::Ins()->Pause(); // the game stands still throughout
    }
    // How far an animation has gone from its hidden look (0) to its visible look (1).
    static float Progress(BaseGraphicAnim& anim) {
        // Works whichever end is the larger: hidden 0.5, visible 1 and a value of 0.75 give 0.25 /
        // 0.5 = 0.5. The two looks must differ in the measured value, or the divisor is zero.
        auto share = [](float value, float hidden, float visible) { return (value - hidden) / (visible - hidden); };
        if (auto* fade = dynamic_cast<GraphicFade*>(&anim))
            return share(fade->group->alpha, fade->hiddenConfigs.Alpha, fade->visibleConfigs.Alpha);
        if (auto* scale = dynamic_cast<GraphicScale*>(&anim))
            return share(scale->transform().LocalScale().x, scale->hiddenConfigs.Scale.x, scale->visibleConfigs.Scale.x);
        if (auto* move = dynamic_cast<GraphicMove*>(&anim))
            return share(RectOf(move->gameObject()).anchoredPosition.y, move->hiddenConfigs.AnchorPosition.y,
                         move->visibleConfigs.AnchorPosition.y);
        ADD_FAILURE() << "an animation of an unknown kind";
        // Outside every range the tests accept, so the caller's own check fails too and names the
        // animation.
        return -1;
    }
    // Compares addresses, so the screen's own object is recognised whatever it is called.
    static std::string NameOf(BaseGraphicAnim& anim, BaseGUI& screen) {
        return &anim.gameObject() == &screen.gameObject() ? "<root>" : anim.gameObject().Name();
    }
};

TEST_F(PopupAnimationTest, EachPopupFadesAndMovesItsPanelOnRealTimeAndEndsOnItsLooks) {
    const struct {
        const char* screen;
        const char* part; // the panel that scales or slides in
    } popups[] = {{"SettingGUIC", "Panel"}, {"SkinGUIC", "Panel"},     {"ShopGUIC", "Panel"},        {"GiftGUIC", "Panel"},
                  {"WaitAdsGUIC", "Panel"}, {"GoBackGUIC", "Panel"},   {"NewLandGUIC", "Panel"},     {"CompleteGameGUIC", "Panel"},
                  {"RestartGameGUIC", "Panel"}, {"DownloadGUIC", "Panel"}, {"RateGUI", "Panel"}, {"MapGUIC", "View"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.screen);
        BaseGUI* screen = Screens().Open(p.screen);
        ASSERT_TRUE(screen && screen->anim);
        // Gathered over the whole list, so the order of the animations does not matter.
        bool fadesAll = false, movesPart = false;
        for (auto& anim : screen->anim->anims) {
            fadesAll = fadesAll || (dynamic_cast<GraphicFade*>(anim.Get()) && NameOf(*anim, *screen) == "<root>");
            movesPart = movesPart || NameOf(*anim, *screen) == p.part;
            // No frame has run since Open, so Open itself must have put the hidden look on;
            // otherwise the finished pop-up would flash up first.
            EXPECT_NEAR(Progress(*anim), 0, 1e-4) << NameOf(*anim, *screen) << " starts from its hidden look";
        }
        EXPECT_TRUE(fadesAll && movesPart);

        const double scaled = Time::ScaledTimeAsDouble(), start = Time::UnscaledTimeAsDouble();
        // Two frames are enough to leave the start and too few to arrive, hence the wide bounds of
        // 0.05 and 0.95.
        Run(2);
        for (auto& anim : screen->anim->anims) {
            const float progress = Progress(*anim);
            EXPECT_TRUE(progress > 0.05f && progress < 0.95f) << NameOf(*anim, *screen) << " on its way: " << progress;
        }
        Settle();
        EXPECT_LT(Time::UnscaledTimeAsDouble() - start, 0.4) << "a short show";
        EXPECT_EQ(Time::ScaledTimeAsDouble(), scaled) << "while the game is paused";
        for (auto& anim : screen->anim->anims) EXPECT_NEAR(Progress(*anim), 1, 1e-4) << NameOf(*anim, *screen) << " settled";
        EXPECT_TRUE(screen->anim->group()->interactable);
        // A control tinted as disabled during the show must be back on its normal colour. Controls
        // that are switched off themselves, use another transition or have no target graphic are
        // left out, as this check says nothing about them.
        for (Selectable* control : screen->gameObject().GetComponentsInChildren<Selectable>()) {
            if (!control->interactable() || control->transition != Transition::ColorTint || !control->targetGraphic) continue;
            EXPECT_EQ(control->targetGraphic->Tint(), control->colors.normalColor) << control->gameObject().Name() << " not greyed";
        }

        // Opened again: from the hidden look once more. Closed in the middle: gone, hidden.
        Screens().Open(p.screen);
        // The screen was not closed in between, so opening one that already stands must restart
        // its animations too.
        for (auto& anim : screen->anim->anims) EXPECT_NEAR(Progress(*anim), 0, 1e-4) << NameOf(*anim, *screen) << " replays";
        Run(2);
        Screens().Close(p.screen);
        Settle();
        EXPECT_FALSE(IsOpen(p.screen));
        // The closed screen object still exists, which is why its animations can be read here.
        // They must reach the hidden look although the show never finished.
        for (auto& anim : screen->anim->anims) EXPECT_NEAR(Progress(*anim), 0, 1e-4) << NameOf(*anim, *screen) << " ends hidden";
        EXPECT_TRUE(screen->anim->group()->interactable) << "ready for the next opening";
    }
}

TEST_F(PopupAnimationTest, ATapWhileAPopupAnimatesIsIgnoredAndWorksOnceItStands) {
    BaseGUI* settings = Screens().Open("SettingGUIC");
    ASSERT_NE(settings, nullptr);
    Step();
    GameObject* close = Find(*settings, "Panel/Close");
    ASSERT_NE(close, nullptr);
    const Vector2 at = RectOf(*close).ScreenRect().Center();
    // The pointer is sent by hand because Tap waits until the screens stand still, and by then the
    // animation would be over.
    EventSystem::SendPointer(0, at, PointerPhase::Down);
    Step();
    EventSystem::SendPointer(0, at, PointerPhase::Up);
    Step();
    // Gives a wrongly accepted tap the time to close the screen before the check.
    Settle();
    EXPECT_TRUE(IsOpen("SettingGUIC")) << "the tap came while it popped in";
    Tap(*close);
    EXPECT_FALSE(IsOpen("SettingGUIC"));
}

} // namespace
