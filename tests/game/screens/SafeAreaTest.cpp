// The shipped screens on phones whose notch, rounded corners and home indicator take part of the
// screen: every control and every text the player can see lies inside the safe area.
#include "game/screens/ScreenFixture.h"
#include "support/ScreenShots.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "extension/gui/BaseGUI.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct NotchedPhone {
    testsupport::PhoneSize size;
    ScreenInsets insets;
};

// A notch and a home indicator in portrait; a phone held the other way with its cut-out at the side.
const NotchedPhone Phones[] = {{{720, 1280}, {0, 64, 0, 40}},
                               {{1080, 2400}, {0, 132, 0, 63}},
                               {{1080, 2400}, {44, 90, 44, 90}}};

class SafeAreaTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<NotchedPhone> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Screen::SetSize(GetParam().size.width, GetParam().size.height);
        Screen::SetSafeAreaInsets(GetParam().insets);
        ASSERT_NO_FATAL_FAILURE(Begin());
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Screen::SetSafeAreaInsets({});
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }

    // Every shown control and text of the screen, as far as the masks above it let it show,
    // inside the safe area (to a pixel).
    static void ExpectInsideTheSafeArea(KeloExtension::GUI::BaseGUI& screen) {
        const UIRect safe = SafeAreaRect();
        int checked = 0;
        for (Graphic* graphic : screen.gameObject().GetComponentsInChildren<Graphic>()) {
            GameObject& object = graphic->gameObject();
            const bool control = object.GetComponent<Selectable>() != nullptr;
            if (!object.ActiveInHierarchy() || !graphic->Enabled() || !(control || dynamic_cast<Text*>(graphic))) continue;
            UIRect r = graphic->rectTransform().ScreenBounds();
            if (const auto clip = graphic->ClipRect()) r = r.Intersect(*clip);
            if (r.size.x <= 0 || r.size.y <= 0) continue; // scrolled out of view
            ++checked;
            EXPECT_GE(r.min.x, safe.min.x - 1) << object.Name();
            EXPECT_GE(r.min.y, safe.min.y - 1) << object.Name();
            EXPECT_LE(r.Max().x, safe.Max().x + 1) << object.Name();
            EXPECT_LE(r.Max().y, safe.Max().y + 1) << object.Name();
        }
        EXPECT_GT(checked, 3) << screen.gameObject().Name();
    }
};

TEST_P(SafeAreaTest, ThePlayScreenAndThePopupsItOpensKeepEveryControlAndTextInside) {
    auto* play = Opened<KeloExtension::GUI::BaseGUI>("PlayGUIC");
    ASSERT_NE(play, nullptr);
    ExpectInsideTheSafeArea(*play);
    const struct {
        const char* button;
        const char* screen;
    } popups[] = {{"PauseButton", "SettingGUIC"}, {"ShopButton", "SkinGUIC"}, {"MapButton", "MapGUIC"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.screen);
        Tap(*play, p.button);
        Settle(); // the show animation has ended
        auto* screen = Opened<KeloExtension::GUI::BaseGUI>(p.screen);
        ASSERT_TRUE(screen && IsOpen(p.screen));
        ExpectInsideTheSafeArea(*screen);
        Screens().Close(p.screen);
        Run(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SafeAreaTest, ::testing::ValuesIn(Phones), [](const auto& info) {
    const ScreenInsets& i = info.param.insets;
    return testsupport::PhoneSizeName(info.param.size) + "_" + std::to_string(i.left) + "_" + std::to_string(i.top) + "_" +
           std::to_string(i.right) + "_" + std::to_string(i.bottom);
});

} // namespace
