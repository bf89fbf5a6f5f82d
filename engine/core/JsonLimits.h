// Bounds on JSON text that come from outside (content files, saved values, server answers),
// checked before the text is parsed. The JSON library copies, compares and writes values by
// recursion, one call per level of nesting, so a document nested a million levels deep (a few
// megabytes) would overflow the stack; this check walks the text once, without recursion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
    size_t maxBytes;
    int maxDepth;

    // Content files: a land template is tens of kilobytes, nested a few dozen levels.
    static const JsonLimits Content;
    // Server answers and settings files: flat records of a few levels.
    static const JsonLimits Remote;
    // Saved records and the browser build's saved data file: every saved value at once.
    static const JsonLimits Saved;

    // Empty when `text` is within the limits, else why it is not ("nested deeper than 32
    // levels", "70 bytes, more than the 64 allowed"). Only counts brackets outside strings: it never says the text is valid JSON.
    std::string Check(std::string_view text) const;
};

} // namespace engine
