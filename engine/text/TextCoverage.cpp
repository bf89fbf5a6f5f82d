/*
 * Walks the shipped languages and reports, table by table, the shown texts a table lacks and the
 * characters its fonts cannot draw. Check keeps two sets per table, so that a gap met many times
 * gives one error, and CheckCharacters reads a text through a HarfBuzz buffer and asks the font
 * set about what it finds. The shown texts must have been noted before this runs.
 */
#include "engine/text/TextCoverage.h"

#include "engine/text/FontSet.h"
#include "engine/text/Localization.h"
#include "engine/text/ShownTexts.h"
#include "engine/text/StringTable.h"

#include <hb.h>

#include <cstdio>
#include <set>
#include <string>

namespace engine {
namespace {

std::string FileOf(const StringTable& table) { return table.path().empty() ? "Strings/" + table.language + ".json" : table.path() + ".json"; }

// The character at byte `at` of UTF-8 `text`.
std::string CharacterAt(const std::string& text, size_t at) {
    // The lead byte gives the length: 0xC3 is below 0xE0, so "é" takes 2 bytes.
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(at, length);
}

std::string CodeOf(uint32_t codepoint) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", codepoint);
    return code;
}

// Every character of `text` that `language` cannot draw as it should, once per table.
void CheckCharacters(const FontSet& fonts, const StringTable& table, const std::string& key, const std::string& text,
                     std::set<uint32_t>& reported, std::vector<ContentError>& errors) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    // The buffer is never shaped, so `codepoint` is still a Unicode value and `cluster` the byte
    // offset that CharacterAt takes.
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (unsigned i = 0; i < count; ++i) {
        const uint32_t c = info[i].codepoint;
        if (c < 0x20 || reported.count(c)) continue;
        const uint32_t script = hb_unicode_script(unicode, c);
        const size_t own = fonts.OwnFont(script, table.language);
        std::string why;
        // Choose can name a font that lacks the character, hence the HasGlyph test on its answer.
        // An `own` of 0 counts as no font made for the language.
        if (!fonts.Fonts()[fonts.Choose(c, script, table.language, 0)]->HasGlyph(c)) why = "no font has the character ";
        else if (own != 0 && !fonts.Fonts()[own]->HasGlyph(c)) why = "the font made for this language lacks the character ";
        if (why.empty()) continue;
        reported.insert(c);
        errors.push_back({FileOf(table), "strings." + key, why + "'" + CharacterAt(text, info[i].cluster) + "' (" + CodeOf(c) + ")"});
    }
    hb_buffer_destroy(buffer);
}

} // namespace

void TextCoverage::Check(std::vector<ContentError>& errors) {
    const std::shared_ptr<const FontSet> fonts = FontSet::Default();
    for (const StringTable* table : Localization::Languages()) {
        const bool english = table->language == Localization::English;
        // A text shown in five places is reported once, with the first of them. English skips the
        // lookup, as its texts are the keys themselves.
        std::set<std::string> missing;
        for (const ShownTexts::Entry& entry : ShownTexts::All())
            if (!english && !table->Find(entry.text) && missing.insert(entry.text).second)
                errors.push_back({FileOf(*table), "strings", "no text for \"" + entry.text + "\" (shown by " + entry.file + ": " + entry.path + ")"});
        // Missing texts are reported even when there is no font set to check characters with.
        if (!fonts) continue;
        std::set<uint32_t> reported;
        // English draws the shown texts as they are, so they are checked as well as the table's
        // values.
        if (english)
            for (const ShownTexts::Entry& entry : ShownTexts::All()) CheckCharacters(*fonts, *table, entry.text, entry.text, reported, errors);
        for (const auto& [key, text] : table->strings.values) CheckCharacters(*fonts, *table, key, text, reported, errors);
    }
}

} // namespace engine
