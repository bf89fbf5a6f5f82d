/*
 * Collects noted texts into one process-wide list, dropping those with no letter outside braces,
 * and empties it through an engine reset hook.
 */
#include "engine/text/ShownTexts.h"

#include "engine/core/EngineReset.h"

namespace engine {
namespace {

std::vector<ShownTexts::Entry>& Entries() {
    static std::vector<ShownTexts::Entry> entries;
    return entries;
}

const bool resets = (AddResetHook([] { Entries().clear(); }), true);

} // namespace

void ShownTexts::Note(std::string_view file, std::string path, std::string_view text) {
    if (!NeedsTranslation(text)) return;
    Entries().push_back({std::string(file), std::move(path), std::string(text)});
}

const std::vector<ShownTexts::Entry>& ShownTexts::All() { return Entries(); }

bool ShownTexts::NeedsTranslation(std::string_view text) {
    // Places ({0}) are filled by the game, not read.
    bool inPlace = false;
    for (unsigned char c : text) {
        // `| 0x20` folds ASCII case, and a byte of 0x80 or more counts as a letter: "+{0}" gives
        // false, "{0} m" true.
        if (c == '{') inPlace = true;
        else if (c == '}') inPlace = false;
        else if (!inPlace && (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c >= 0x80)) return true;
    }
    return false;
}

} // namespace engine
