/*
 * Wraps a text in a colour tag and sends it to the engine log, with the colour reduced to three
 * two-digit channels.
 */
#include "extension/KeloLogger.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace KeloExtension {
namespace {

void AppendChannel(std::string& out, float channel) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // NaN clamps to 0; ties round to even, like the colour utilities of the editor tools.
    float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // In the default rounding mode 0.5 gives 127.5, which goes to the even 128, written "80".
    int value = static_cast<int>(std::nearbyint(clamped * 255.0f));
    out.push_back(digits[(value >> 4) & 0xF]);
    out.push_back(digits[value & 0xF]);
}

} // namespace

std::string KeloLogger::Format(std::string_view content, const engine::Color& color) {
    std::string line;
    // 23 is the length of the markup: 8 characters before the digits, 6 digits, 1 bracket and 8
    // for the end tag.
    line.reserve(content.size() + 23);
    line += "<color=#";
    AppendChannel(line, color.r);
    AppendChannel(line, color.g);
    AppendChannel(line, color.b);
    line += '>';
    line += content;
    line += "</color>";
    return line;
}

void KeloLogger::Log(std::string_view content, const engine::Color& color) {
    engine::Log::Info(Format(content, color));
}

} // namespace KeloExtension
