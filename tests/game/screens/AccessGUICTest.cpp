// The access pop-up opened from the settings: each switch and choice is saved and takes effect at
// once, and a change of language shows every visible text of every open screen in the new
// language in the next frame, with no screen made again.
#include "game/screens/ScreenFixture.h"

#include "engine/camera/CameraShake.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/text/ShownTexts.h"
#include "engine/text/StringTable.h"
#include "extension/PreferenceStoreExtension.h"
#include "extension/gui/ToggleButton.h"
#include "game/data/PlayerOptions.h"
#include "game/data/SavedKeys.h"
#include "game/screens/AccessGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace engine;

namespace {

class AccessGUICTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Begin());
        Tap(*Opened<PlayGUIC>("PlayGUIC"), "PauseButton");
        ASSERT_TRUE(IsOpen("SettingGUIC"));
        Tap(*Opened<SettingGUIC>("SettingGUIC"), "Panel/Access");
        access = Opened<AccessGUIC>("AccessGUIC");
        ASSERT_TRUE(access && IsOpen("AccessGUIC"));
    }
    // Every text the player can see now, on every open screen.
    static std::vector<Text*> VisibleTexts() {
        std::vector<Text*> texts;
        for (auto& [name, screen] : Screens().instantiatedGUIs)
            if (screen && IsOpen(name))
                for (Text* text : screen->gameObject().GetComponentsInChildren<Text>())
                    if (text->gameObject().ActiveInHierarchy() && !text->Shown().empty()) texts.push_back(text);
        return texts;
    }
    AccessGUIC* access = nullptr;
};

TEST_F(AccessGUICTest, EverySwitchIsSavedAndTakesEffectAtOnce) {
    using Prefs = KeloExtension::PreferenceStoreExtension;
    const struct {
        const char* row;
        const char* key;
        std::function<bool()> inEffect;
    } cases[] = {
        {"LeftHanded", SavedKeys::LeftHanded, [] { return PlayerOptions::LeftHanded(); }},
        {"ReducedMotion", SavedKeys::ReducedMotion, [] { return CameraShake::ReducedMotion(); }},
        {"LargerText", SavedKeys::LargerText, [] { return Text::TextScale() == PlayerOptions::LargerTextScale; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(c.inEffect()) << "off on a fresh install";
        for (bool on : {true, false, true}) {
            Tap(*access, std::string("Panel/") + c.row + "/Switch");
            EXPECT_EQ(Prefs::GetBool(c.key, !on), on);
            EXPECT_EQ(c.inEffect(), on);
        }
    }
    // Shown again as saved when the pop-up opens anew.
    Screens().Close("AccessGUIC");
    Settle();
    Screens().Open("AccessGUIC");
    Settle();
    for (const auto& c : cases) EXPECT_TRUE(Find(*access, std::string("Panel/") + c.row + "/Switch")->GetComponent<KeloExtension::GUI::ToggleButton>()->isActive) << c.row;
}

TEST_F(AccessGUICTest, TheControlSizeStepsThroughThreeSizes) {
    EXPECT_EQ(TextOf(*access, "Panel/ControlSize/Choice/Value"), "MEDIUM");
    for (const auto& [size, name] : {std::pair{ControlSize::Large, "LARGE"}, {ControlSize::Small, "SMALL"}, {ControlSize::Medium, "MEDIUM"}}) {
        Tap(*access, "Panel/ControlSize/Choice");
        EXPECT_EQ(PlayerOptions::Controls(), size);
        EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::ControlSize, -1), static_cast<int>(size));
        EXPECT_EQ(TextOf(*access, "Panel/ControlSize/Choice/Value"), name);
    }
}

// Each tap shows the next language; in the frame after it every visible text on the play screen,
// the settings and this pop-up reads as its table has it, and the screens are the same objects.
TEST_F(AccessGUICTest, ALanguageChangeShowsEveryVisibleTextInItAtOnce) {
    const std::vector<StringTable*>& languages = Localization::Languages();
    ASSERT_GE(languages.size(), 10u);
    size_t first = 0; // the device's language is shown first
    while (first < languages.size() && languages[first]->language != Localization::Language()) ++first;
    ASSERT_LT(first, languages.size());
    const std::vector<Text*> texts = VisibleTexts();
    ASSERT_GT(texts.size(), 20u);
    for (size_t i = 1; i <= languages.size(); ++i) {
        const StringTable& table = *languages[(first + i) % languages.size()];
        SCOPED_TRACE(table.language);
        std::map<Text*, std::string> before;
        for (Text* text : texts) before[text] = text->Shown();
        Tap(*access, "Panel/Language/Choice");
        EXPECT_EQ(PlayerOptions::ChosenLanguage(), table.language);
        EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::Language, ""), table.language);
        EXPECT_EQ(TextOf(*access, "Panel/Language/Choice/Value"), table.name);
        EXPECT_EQ(VisibleTexts(), texts) << "no screen was made again";
        for (Text* text : texts) {
            const std::string& key = text->Key();
            if (text == access->languageText.Get() || !ShownTexts::NeedsTranslation(key)) continue;
            SCOPED_TRACE(key);
            if (table.language != Localization::English) {
                EXPECT_NE(table.Find(key), nullptr) << "a text its table lacks";
            }
            if (const std::string* translated = table.Find(key); translated && key == text->text()) {
                EXPECT_EQ(text->Shown(), *translated);
            }
        }
    }
}

} // namespace
