// The content check asks every shipped language for every text the content shows and the fonts
// for every character of every table: a small content folder with the shipped fonts, one screen
// and three tables, each case breaking one thing.
#include "engine/assets/ContentCheck.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* what;
    const char* german;   // the German for "SETTINGS", or null for none
    const char* japanese; // the Japanese for "SETTINGS"
    const char* expected; // in the check's report; null: no error
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Table(const char* language, const char* name, const char* settings) {
    std::string strings = settings ? std::string(R"("SETTINGS": ")") + settings + "\"" : "";
    return std::string(R"({"type": "StringTable", "language": ")") + language + R"(", "name": ")" + name +
           R"(", "strings": {)" + strings + "}}";
}

TEST(TextCoverageTest, TheContentCheckNamesATextATableLacksAndACharacterItsFontLacks) {
    const Case cases[] = {
        {"every text and character there", "EINSTELLUNGEN", "設定", nullptr},
        {"a text the German table lacks", nullptr, "設定", "Strings/de.json: strings: no text for \"SETTINGS\" (shown by GUI/Screen.json: "},
        {"a character no font has", "EINSTELLUNGEN ☃", "設定",
         "Strings/de.json: strings.SETTINGS: no font has the character '☃' (U+2603)"},
        // A Chinese character the Japanese font was cut without, though the Chinese font has it.
        {"a character the language's own font lacks", "EINSTELLUNGEN", "吊",
         "Strings/ja.json: strings.SETTINGS: the font made for this language lacks the character '吊' (U+540A)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const fs::path& folder = dir.Path();
        fs::copy(fs::path(SKYCLIMB_CONTENT_DIR) / "Fonts", folder / "Fonts");
        Write(folder / "Strings/Languages.json", R"({"type": "LanguageList", "languages": ["Strings/en", "Strings/de", "Strings/ja"]})");
        Write(folder / "Strings/en.json", Table("en", "English", nullptr));
        Write(folder / "Strings/de.json", Table("de", "Deutsch", c.german));
        Write(folder / "Strings/ja.json", Table("ja", "日本語", c.japanese));
        Write(folder / "GUI/Screen.json", R"({"components": [{"type": "RectTransform"}, {"type": "Text", "text": "SETTINGS"}]})");
        testing::internal::CaptureStderr();
        const int result = engine::RunContentCheck(folder.string());
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.expected ? 1 : 0) << printed;
        if (c.expected) {
            EXPECT_NE(printed.find(c.expected), std::string::npos) << printed;
        }
    }
}

} // namespace
