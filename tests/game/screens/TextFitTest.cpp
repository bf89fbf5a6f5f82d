// Every screen of the game in every shipped language at the reference phone (720x1280): each text
// drawn lies inside its own rectangle, by the bounds of the glyphs the drawing placed, wrapping or
// shrinking as it must, and the longest languages still fit with larger text. Every screen is
// pictured in English, German, Russian and Japanese in the build folder's screenshots/
// (Lang_<language>_<screen>.png).
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/text/FontSet.h"
#include "engine/text/Localization.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/PlayerOptions.h"
#include "game/data/ShopDataC.h"
#include "game/screens/CompleteGameGUIC.h"
#include "game/screens/GiftGUIC.h"
#include "game/screens/GoBackGUIC.h"
#include "game/screens/NewLandGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/ShopGUIC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Reading {
    const char* language;
    bool largerText;
};

// The shipped languages, and the two longest again with larger text.
const Reading kReadings[] = {{"en", false}, {"es", false}, {"pt-BR", false}, {"fr", false}, {"de", false}, {"ru", false},
                             {"tr", false}, {"ja", false}, {"ko", false}, {"zh-Hans", false}, {"de", true}, {"ru", true}};

class TextFitTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<Reading> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Screen::SetSize(720, 1280);
        ASSERT_NO_FATAL_FAILURE(Begin());
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(720, 1280));
        Application::Instance().RemoveSystem(*offscreen.renderer); // frames are drawn for the checks only
        Step(); // the UI finds the renderer
        PlayerOptions::SetLanguage(GetParam().language);
        ASSERT_EQ(Localization::Language(), GetParam().language);
        PlayerOptions::SetLargerText(GetParam().largerText);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    bool Pictured() const {
        const std::string l = GetParam().language;
        return !GetParam().largerText && (l == "en" || l == "de" || l == "ru" || l == "ja");
    }
    // Draws the frame (saved as a picture where the language is pictured) and checks every text
    // drawn on `screen`.
    void ExpectTextsFit(GameObject& screen, const std::string& name) {
        if (Pictured()) {
            ASSERT_NO_FATAL_FAILURE(shots.Save(std::string("Lang_") + GetParam().language + "_" + name));
        } else {
            offscreen.renderer->DrawFrame();
        }
        int drawn = 0;
        for (Text* text : screen.GetComponentsInChildren<Text>()) {
            const UIRect ink = text->DrawnBounds();
            if (ink.size.x <= 0 || ink.size.y <= 0) continue;
            ++drawn;
            // The glyphs' own edges may reach a pixel past the line.
            const UIRect box = RectOf(text->gameObject()).ScreenRect();
            constexpr float slack = 1.5f;
            EXPECT_TRUE(ink.min.x >= box.min.x - slack && ink.Max().x <= box.Max().x + slack && ink.min.y >= box.min.y - slack &&
                        ink.Max().y <= box.Max().y + slack)
                << name << ": \"" << text->Shown() << "\" (" << text->gameObject().Name() << ") is drawn over " << ink.min.x << ".."
                << ink.Max().x << " x " << ink.min.y << ".." << ink.Max().y << ", its box " << box.min.x << ".." << box.Max().x
                << " x " << box.min.y << ".." << box.Max().y;
        }
        EXPECT_GT(drawn, 0) << name << " shows some text";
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
        ExpectTextsFit(screen->gameObject(), picture.empty() ? name : picture);
        Screens().Close(name);
        Run(3);
        // Closing some screens asks for an interstitial: the back key closes it, as a player may.
        for (int i = 0; i < 10 && !IsOpen("PlayGUIC"); ++i) {
            Input::InjectKey(Key::Escape, true);
            Step();
            Input::InjectKey(Key::Escape, false);
            Run(3);
        }
        Settle(); // gone before the next one shows
    }

    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

TEST_P(TextFitTest, EveryTextOfEveryScreenStaysInItsBox) {
    if (std::string(GetParam().language) == "en") {
        std::vector<std::string> shipped;
        for (const StringTable* table : Localization::Languages()) shipped.push_back(table->language);
        EXPECT_EQ(shipped, (std::vector<std::string>{"en", "es", "pt-BR", "fr", "de", "ru", "tr", "ja", "ko", "zh-Hans"}))
            << "every shipped language is checked here";
    }
    auto* play = Opened<PlayGUIC>("PlayGUIC");
    ASSERT_NE(play, nullptr);
    Settle();
    ExpectTextsFit(play->gameObject(), "PlayGUIC_hint");
    Tap(*play, "Hint/Ok");
    ExpectTextsFit(play->gameObject(), "PlayGUIC");

    const std::vector<LandDataC*> lands = Data().Worlds()->GetAllLands();
    ASSERT_GE(lands.size(), 3u);
    lands[1]->Unlock();
    Data().SetCoin(120);
    Check("SkinGUIC");
    Check("ShopGUIC", {}, "ShopGUIC_skins");
    Check("ShopGUIC", [](KeloExtension::GUI::BaseGUI& shop) { static_cast<ShopGUIC&>(shop).SelectTab(1); }, "ShopGUIC_hats");
    Check("SettingGUIC");
    Check("AccessGUIC");
    Check("GhostGUIC");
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

// The names over the hub's gates, in letters standing in the world, stay clear of each other as
// the player sees them from the start, looking along the hub's forward (z) axis.
TEST_P(TextFitTest, TheHubsGateNamesStayApart) {
    const std::shared_ptr<const FontSet> fonts = FontSet::Default();
    ASSERT_TRUE(fonts);
    struct Sign {
        std::string name;
        Vector3 at;
        float width;
    };
    std::vector<Sign> signs;
    for (TextMesh* text : TextMesh::All()) {
        if (text->gameObject().Name() != "Title") continue;
        const TextLayout& layout = text->LaidOut(*fonts);
        signs.push_back({Localization::Translate(text->Text()).data(), text->transform().Position(),
                         layout.Size().x * text->WorldPerLayoutUnit(layout) * text->transform().LossyScale().x});
    }
    ASSERT_GE(signs.size(), 3u) << "the hub's gates";
    for (size_t i = 0; i < signs.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const float apart = std::fabs(signs[i].at.x - signs[j].at.x);
            EXPECT_GT(apart, (signs[i].width + signs[j].width) / 2 + 0.5f) << signs[i].name << " and " << signs[j].name;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(kReadings), [](const auto& info) {
    std::string name = std::string(info.param.language) + (info.param.largerText ? "_larger" : "");
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

} // namespace
