// Base64 (RFC 4648, standard alphabet, with padding): binary data kept in a text slot, such as a
// saved string value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Base64 {

std::string Encode(std::string_view bytes);
// None when the text is not padded base64 of the standard alphabet (no spaces or line breaks).
std::optional<std::string> Decode(std::string_view text);

} // namespace engine::Base64
