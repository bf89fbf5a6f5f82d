// Colours as the texts the game saves them in: "#RRGGBBAA", and HTML-style colour codes.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace KeloExtension {

class ColorExtension {
public:
    // "#" and eight upper-case hexadecimal digits RRGGBBAA; each channel clamped to 0..1 and
    // rounded to 0..255.
    static std::string ToHexaCode(const engine::Color& color);
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (any case), or a colour name ("red", "cyan",
    // "grey"...); `defaultValue` for anything else.
    static engine::Color ToColor(std::string_view hexaCode, const engine::Color& defaultValue);
    static std::optional<engine::Color> TryParse(std::string_view hexaCode);
};

} // namespace KeloExtension
