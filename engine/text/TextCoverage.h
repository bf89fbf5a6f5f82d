// What the shipped languages cannot show, for the content check: a text the player reads (a
// field marked `Shown` of the loaded content) that a language's string table lacks, and a
// character of a table that no font draws, or that the font made for its script in that
// language lacks (a character a subset font was cut without). Runs on the content loaded now.
#pragma once

#include "engine/assets/ContentError.h"

#include <vector>

namespace engine {

class TextCoverage {
public:
    // Adds one error per missing text and per missing character of each table.
    static void Check(std::vector<ContentError>& errors);
};

} // namespace engine
