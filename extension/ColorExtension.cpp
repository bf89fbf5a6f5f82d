/*
 * Converts colours to text and back. Writing emits each channel as two hexadecimal digits; reading
 * takes either a "#" code, decoded digit by digit, or a name looked up in a fixed table. `ToColor`
 * is `TryParse` with a fallback, so both accept the same texts.
 */
#include "extension/ColorExtension.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace KeloExtension {
namespace {

// -1 marks a character that is no hexadecimal digit; `TryParse` rejects the whole text on it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color FromBytes(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

constexpr float Grey = 128 / 255.0f;
constexpr float Dark = 139 / 255.0f;

// Names must be lower case here, since `TryParse` lowers the text before comparing. "green" is the
// half-bright one, "lime" the full one.
const NamedColor Names[] = {
    {"red", {1, 0, 0, 1}},          {"cyan", {0, 1, 1, 1}},        {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, Dark, 1}},  {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
    {"purple", {Grey, 0, Grey, 1}}, {"yellow", {1, 1, 0, 1}},      {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},      {"white", {1, 1, 1, 1}},       {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
    {"grey", {Grey, Grey, Grey, 1}}, {"gray", {Grey, Grey, Grey, 1}}, {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.0f, 0, 1}}, {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
    {"maroon", {Grey, 0, 0, 1}},    {"green", {0, Grey, 0, 1}},    {"olive", {Grey, Grey, 0, 1}},
    {"navy", {0, 0, Grey, 1}},      {"teal", {0, Grey, Grey, 1}},  {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};

void AppendByte(std::string& out, float channel) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // NaN is replaced first, because std::clamp would let it through to the integer conversion.
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // 0.5 gives 127.5, which rounds away from zero to 128, written "80".
    const int value = static_cast<int>(std::lround(clamped * 255.0f));
    out.push_back(digits[value >> 4]);
    out.push_back(digits[value & 0xF]);
}

} // namespace

std::string ColorExtension::ToHexaCode(const engine::Color& color) {
    std::string out = "#";
    AppendByte(out, color.r);
    AppendByte(out, color.g);
    AppendByte(out, color.b);
    AppendByte(out, color.a);
    return out;
}

std::optional<engine::Color> ColorExtension::TryParse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const NamedColor& named : Names)
            if (named.name == lower) return named.color;
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    int values[8];
    // Stops at eight digits to stay inside `values`; the switch on the length then turns longer
    // texts away.
    for (size_t i = 0; i < digits.size() && i < 8; ++i)
        if ((values[i] = HexValue(digits[i])) < 0) return std::nullopt;
    switch (digits.size()) {
    case 3:
    case 4: {
        // A short digit stands for two equal ones: 8 becomes 8 * 17 = 136, the same as "88".
        // Without an alpha digit the colour is opaque.
        const int a = digits.size() == 4 ? values[3] * 17 : 255;
        return FromBytes(values[0] * 17, values[1] * 17, values[2] * 17, a);
    }
    case 6:
    case 8: {
        const int a = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
        return FromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5], a);
    }
    default: return std::nullopt;
    }
}

engine::Color ColorExtension::ToColor(std::string_view hexaCode, const engine::Color& defaultValue) {
    return TryParse(hexaCode).value_or(defaultValue);
}

} // namespace KeloExtension
