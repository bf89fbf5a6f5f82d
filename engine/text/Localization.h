// The language the game's texts are shown in. Texts keep their English form everywhere in the
// game; they are looked up in the shown language's string table when they are laid out, so a
// change of language changes every visible text at the next frame, with nothing reloaded.
// English is shown until a language is chosen, and after an engine reset.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTable;

class Localization {
public:
    static constexpr const char* ListPath = "Strings/Languages";
    static constexpr const char* English = "en";

    // The shipped languages, from the content's list; empty when it cannot be loaded.
    static const std::vector<StringTable*>& Languages();
    // The code of the shown language ("en", "pt-BR").
    static const std::string& Language();
    // Shows texts in `code` from now on; false, changing nothing, when it is not shipped.
    static bool SetLanguage(std::string_view code);
    // The shipped language that best serves a device's language ("de_DE.UTF-8", "pt-BR",
    // "zh-Hans-CN", "zh_TW"); English when none does.
    static std::string Match(std::string_view deviceLanguage);
    // Changes with every change of the shown language: layouts made before it are stale.
    static uint64_t Generation();

    // `english` in the shown language; `english` itself when the table has no entry.
    static std::string_view Translate(std::string_view english);
    // Whether the shown table has `english` (English has every text).
    static bool Has(std::string_view english);
    // The pattern translated with {0}, {1}... replaced by `values`, each translated too (a land's
    // name); a value with no number of its own is left empty. `out` is replaced.
    static void Format(std::string_view pattern, std::span<const std::string> values, std::string& out);
    // The same in English.
    static void FormatEnglish(std::string_view pattern, std::span<const std::string> values, std::string& out);
};

} // namespace engine
