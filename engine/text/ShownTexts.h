// Every text the player reads that the loaded content holds (fields marked `Shown`), with the
// file and JSON path it came from, so that a check can ask each language's table for it.
// Cleared with the engine; a text with no letter (a number, "+1") needs no translation and is
// not kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ShownTexts {
public:
    struct Entry {
        std::string file, path, text;
    };
    static void Note(std::string_view file, std::string path, std::string_view text);
    static const std::vector<Entry>& All();
    // Whether a text has anything to translate: a letter of any script.
    static bool NeedsTranslation(std::string_view text);
};

} // namespace engine
