/*
 * Compares dates field by field and builds clock texts by integer division; the hour text reuses
 * the minute text, and float input is truncated first.
 */
#include "extension/DateTimeExtension.h"

#include "engine/math/Saturating.h"

namespace KeloExtension {
namespace {

// Pads but never cuts: 7 gives "07", 100 stays "100".
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

} // namespace

bool DateTimeExtension::IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare) {
    // The first differing field decides, so 31 December 2023 counts as earlier than 1 January 2024
    // despite its larger day.
    if (compare.Year() != current.Year()) return compare.Year() < current.Year();
    if (compare.Month() != current.Month()) return compare.Month() < current.Month();
    return compare.Day() < current.Day();
}

std::string DateTimeExtension::GetMinuteFormat(int second) {
    return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
}

std::string DateTimeExtension::ToMinuteFormat(float second) { return GetMinuteFormat(engine::math::TruncateToInt32(second)); }

std::string DateTimeExtension::GetHourFormat(int second) {
    return TwoDigits(second / 3600) + ":" + GetMinuteFormat(second % 3600);
}

std::string DateTimeExtension::GetHourFormat(float second) { return GetHourFormat(engine::math::TruncateToInt32(second)); }

} // namespace KeloExtension
