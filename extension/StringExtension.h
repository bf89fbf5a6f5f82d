// Padding and repeating of texts. Lengths count characters (UTF-8 code points), not bytes.
#pragma once

#include <string>
#include <string_view>

namespace KeloExtension::StringExtension {

// `str` repeated `loop` times; empty when `loop` <= 0.
std::string Loop(std::string_view str, int loop);
// `fill` repeated (maxLength - length of str) times, then `str`. A `fill` of several characters
// can make the result longer than `maxLength`.
std::string FillBefore(std::string_view str, std::string_view fill, int maxLength);
std::string FillAfter(std::string_view str, std::string_view fill, int maxLength);
int CharacterCount(std::string_view str);

} // namespace KeloExtension::StringExtension
