/*
 * Measures the size and bracket depth of JSON text in one pass, stopping at the first limit
 * broken.
 */
#include "engine/core/JsonLimits.h"

namespace engine {

// The shifts give mebibytes: 16u << 20 is 16,777,216 bytes.
const JsonLimits JsonLimits::Content{16u << 20, 200};
const JsonLimits JsonLimits::Remote{1u << 20, 32};
const JsonLimits JsonLimits::Saved{64u << 20, 32};

std::string JsonLimits::Check(std::string_view text) const {
    if (text.size() > maxBytes)
        return std::to_string(text.size()) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside strings don't count; tracking escapes keeps an escaped quote from ending
        // the string early.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 32, the 33rd open level fails.
            if (++depth > maxDepth) return "nested deeper than " + std::to_string(maxDepth) + " levels";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

} // namespace engine
