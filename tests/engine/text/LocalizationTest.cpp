// The shown language on the shipped tables: the device's language as the platform says it, the
// shipped table nearest to it, and texts that follow the shown language.
#include "engine/text/Localization.h"

#include "engine/assets/Resources.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/text/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Sets the locale variables for one test and puts the machine's back afterwards.
class LocaleVariables {
public:
    // Copies each value into a string, because the pointer getenv returns may stop being valid
    // once Set changes the environment.
    LocaleVariables() {
        for (size_t i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kNames[i])) saved[i] = v;
    }
    ~LocaleVariables() {
        for (size_t i = 0; i < 3; ++i) Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    // A null value removes the variable, which is not the same as setting it to an empty string;
    // the 1 lets setenv replace an existing value.
    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Indexed like kNames. An empty optional means the variable was unset, so the destructor
    // removes it again instead of leaving it set to "".
    std::optional<std::string> saved[3];
};

TEST(LocalizationTest, TheDesktopsLanguageComesFromTheLocaleVariablesInTheirOrder) {
    LocaleVariables keep;
    const struct {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
        {"ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
        {"", nullptr, "ru_RU.UTF-8", "ru_RU.UTF-8"}, // an empty variable says nothing
        {nullptr, nullptr, nullptr, ""},
    };
    // Every row sets or clears all three variables, so neither the machine's locale nor the row
    // before leaks in. Get must also read them afresh: an answer kept from the first row would
    // fail the second.
    for (const auto& c : cases) {
        LocaleVariables::Set("LC_ALL", c.all);
        LocaleVariables::Set("LC_MESSAGES", c.messages);
        LocaleVariables::Set("LANG", c.lang);
        EXPECT_EQ(DeviceLanguage::Get(), c.expected);
    }
}

TEST(LocalizationTest, TheDevicesLanguageTakesTheNearestShippedTable) {
    // The expected matches hold only for the shipped tables, so another content folder ends the
    // test here.
    ASSERT_EQ(Resources::ContentFolder(), SKYCLIMB_CONTENT_DIR);
    // Encoding and modifier suffixes don't count, and "_" works like "-". An unlisted region falls
    // back within its language (de_AT to de, pt-PT to pt-BR), a language without a table to en.
    const struct {
        const char *device, *shown;
    } cases[] = {
        {"de_DE.UTF-8", "de"},      {"de_AT", "de"},   {"pt_BR.UTF-8", "pt-BR"}, {"pt-PT", "pt-BR"},
        {"pt", "pt-BR"},            {"es-419", "es"},  {"fr_CA.UTF-8@euro", "fr"}, {"ru-RU", "ru"},
        {"tr_TR.UTF-8", "tr"},      {"ja-JP", "ja"},   {"ko_KR.UTF-8", "ko"},   {"zh-Hans-CN", "zh-Hans"},
        {"zh_CN.UTF-8", "zh-Hans"}, {"en_GB", "en"},   {"C", "en"},             {"POSIX", "en"},
        {"", "en"},                 {"nl_NL", "en"},   {"ar_EG.UTF-8", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Match(c.device), c.shown) << c.device;
}

TEST(LocalizationTest, TextsFollowTheShownLanguageAndUnshippedOnesChangeNothing) {
    ASSERT_TRUE(Localization::SetLanguage("ru"));
    // Read after the switch to Russian, so the refused "nl" below must leave exactly this number.
    const uint64_t generation = Localization::Generation();
    EXPECT_EQ(Localization::Translate("SETTINGS"), "НАСТРОЙКИ");
    // A key without a text comes back unchanged.
    EXPECT_EQ(Localization::Translate("no such text"), "no such text");
    EXPECT_FALSE(Localization::SetLanguage("nl"));
    EXPECT_EQ(Localization::Language(), "ru");
    EXPECT_EQ(Localization::Generation(), generation);
    ASSERT_TRUE(Localization::SetLanguage("en"));
    EXPECT_GT(Localization::Generation(), generation) << "layouts made before are stale";
    EXPECT_EQ(Localization::Translate("SETTINGS"), "SETTINGS");
}

} // namespace
