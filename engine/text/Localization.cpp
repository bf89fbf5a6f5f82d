/*
 * Holds the shown language and turns English texts into it. One shared `State` keeps the language
 * code, its string table and a generation number that rises with each change, which tells holders
 * of older layouts to redo them. `SetLanguage` and `Match` both search the list that `Languages`
 * loads on first use. `Format` and `FormatEnglish` share `Fill`, which puts the values into the
 * pattern.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/text/StringTable.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

struct State {
    std::string language = Localization::English;
    const StringTable* table = nullptr; // null for English
    uint64_t generation = 1;
    bool listLoaded = false;
    std::vector<StringTable*> languages;
};

State& TheState() {
    static State state;
    return state;
}

// The comma expression registers the hook while statics are initialised; the bool exists only to
// make that happen. The hook raises `generation` instead of restarting it, so layouts from before
// the reset do not pass as current.
const bool resets = (AddResetHook([] {
                         State& s = TheState();
                         s.language = Localization::English;
                         s.table = nullptr;
                         s.listLoaded = false;
                         s.languages.clear();
                         ++s.generation;
                     }),
                     true);

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: `std::tolower` is undefined for negative values, which a byte above 127
    // can be as a plain char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Fill(std::string_view pattern, std::span<const std::string> values, bool translate, std::string& out) {
    // Cleared before anything is read, so neither `pattern` nor `values` may refer to `out`.
    out.clear();
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            size_t close = i + 1;
            while (close < pattern.size() && pattern[close] >= '0' && pattern[close] <= '9') ++close;
            // Only digits between braces count: with values "a" and "b", "{1}: {x}" gives "b:
            // {x}". A number past the last value is dropped from the text.
            if (close > i + 1 && close < pattern.size() && pattern[close] == '}') {
                const size_t index = std::stoul(std::string(pattern.substr(i + 1, close - i - 1)));
                if (index < values.size()) out += translate ? Localization::Translate(values[index]) : values[index];
                i = close + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
}

} // namespace

const std::vector<StringTable*>& Localization::Languages() {
    State& s = TheState();
    if (!s.listLoaded) {
        // Set before loading, so a list that fails to load is not tried again until a reset.
        s.listLoaded = true;
        s.languages.clear();
        if (const auto* list = Resources::Load<LanguageList>(ListPath))
            for (StringTable* table : list->languages)
                if (table) s.languages.push_back(table);
    }
    return s.languages;
}

const std::string& Localization::Language() { return TheState().language; }

bool Localization::SetLanguage(std::string_view code) {
    State& s = TheState();
    // Choosing the current language again leaves `generation` alone, so no layout goes stale for
    // nothing.
    if (code == s.language) return true;
    const StringTable* table = nullptr;
    for (const StringTable* t : Languages())
        if (t->language == code) table = t;
    // English needs no table, so it can be chosen even when the list is empty.
    if (!table && code != English) return false;
    s.language = std::string(code);
    s.table = code == English ? nullptr : table;
    ++s.generation;
    return true;
}

std::string Localization::Match(std::string_view device) {
    // "de_DE.UTF-8@euro" -> "de-de"; the C and POSIX locales say nothing.
    std::string tag = Lower(device.substr(0, std::min(device.find('.'), device.find('@'))));
    std::replace(tag.begin(), tag.end(), '_', '-');
    if (tag.empty() || tag == "c" || tag == "posix") return English;
    const std::string primary = tag.substr(0, tag.find('-'));
    std::string best = English;
    size_t bestScore = 0;
    for (const StringTable* t : Languages()) {
        const std::string code = Lower(t->language);
        // 3 is the same tag, 2 a shipped code that the device's tag extends, 1 the same primary
        // language only. For "zh-hans-cn", "zh-Hans" scores 2 and "zh-Hant" 1; for "pt-pt",
        // "pt-BR" scores 1.
        size_t score = 0;
        if (code == tag) score = 3;
        else if (code.substr(0, code.find('-')) == primary) score = tag.find(code + "-") == 0 ? 2 : 1;
        // Strictly greater, so on a tie the language earlier in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = t->language;
        }
    }
    return best;
}

uint64_t Localization::Generation() { return TheState().generation; }

std::string_view Localization::Translate(std::string_view english) {
    const StringTable* table = TheState().table;
    if (!table) return english;
    const std::string* found = table->Find(english);
    // The view points into the table or back at the caller's own text, so it lasts only as long as
    // they do.
    return found ? std::string_view(*found) : english;
}

bool Localization::Has(std::string_view english) {
    const StringTable* table = TheState().table;
    return !table || table->Find(english) != nullptr;
}

void Localization::Format(std::string_view pattern, std::span<const std::string> values, std::string& out) {
    // The pattern is looked up with its placeholders still in it, so the table's entry has to
    // contain the same {0} and {1}; the translation may put them in another order.
    Fill(Translate(pattern), values, true, out);
}

void Localization::FormatEnglish(std::string_view pattern, std::span<const std::string> values, std::string& out) {
    Fill(pattern, values, false, out);
}

} // namespace engine
