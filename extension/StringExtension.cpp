/*
 * Repeats a text and uses that to pad another to a given character count.
 */
#include "extension/StringExtension.h"

namespace KeloExtension::StringExtension {

std::string Loop(std::string_view str, int loop) {
    std::string out;
    if (loop <= 0) return out;
    out.reserve(str.size() * static_cast<size_t>(loop));
    for (int i = 0; i < loop; ++i) out += str;
    return out;
}

int CharacterCount(std::string_view str) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9
    // count as one character.
    for (unsigned char c : str)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string FillBefore(std::string_view str, std::string_view fill, int maxLength) {
    // "7" filled with "0" to 3 gives "007"; a text already long enough makes the count 0 or
    // negative, and Loop then adds nothing.
    return Loop(fill, maxLength - CharacterCount(str)) + std::string(str);
}

std::string FillAfter(std::string_view str, std::string_view fill, int maxLength) {
    return std::string(str) + Loop(fill, maxLength - CharacterCount(str));
}

} // namespace KeloExtension::StringExtension
