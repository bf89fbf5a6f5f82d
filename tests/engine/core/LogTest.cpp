#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Log;

namespace {

struct TagCase {
    const char* line;
    const char* onTerminal;
    const char* plain;
};

// A terminal shows the tags as colours; a file or a pipe gets the text without them.
const TagCase tagCases[] = {
    {"<color=#00FF00>KeloExtension init game</color>", "\x1b[38;2;0;255;0mKeloExtension init game\x1b[0m",
     "KeloExtension init game"},
    {"before <color=#ff00ff>[Ad Manager] </color>after", "before \x1b[38;2;255;0;255m[Ad Manager] \x1b[0mafter",
     "before [Ad Manager] after"},
    {"<color=#000000></color>", "\x1b[38;2;0;0;0m\x1b[0m", ""},
    {"no tags at all", "no tags at all", "no tags at all"},
    // Not a colour tag: left as it is written.
    {"<color=#GG0000>odd</color>", "<color=#GG0000>odd\x1b[0m", "<color=#GG0000>odd"},
    {"<color=#00FF00 cut short", "<color=#00FF00 cut short", "<color=#00FF00 cut short"},
    {"a < b > c", "a < b > c", "a < b > c"},
};

TEST(LogTest, ColourTagsBecomeColoursOnATerminalAndVanishElsewhere) {
    for (const TagCase& c : tagCases) {
        EXPECT_EQ(Log::RenderColourTags(c.line, true), c.onTerminal) << c.line;
        EXPECT_EQ(Log::RenderColourTags(c.line, false), c.plain) << c.line;
    }
}

} // namespace
