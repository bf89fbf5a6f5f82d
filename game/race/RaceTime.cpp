/*
 * Turns seconds into display text by cutting them to whole tenths once and splitting that integer,
 * so no field can round up to 60.
 */
#include "game/race/RaceTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace RaceTime {

namespace {

// Whole tenths, rounded down so a time never shows as reached before it is.
int Tenths(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // The 1e-6 makes up for float error: 0.7f times 10 is 6.9999999 and would floor to 6. The cap
    // keeps the cast within int.
    return static_cast<int>(std::min(std::floor(static_cast<double>(seconds) * 10.0 + 1e-6), 9'999'999.0));
}

} // namespace

std::string Text(float seconds) {
    const int tenths = Tenths(seconds);
    char text[24];
    // 65.37 s gives 653 tenths: 653 / 600 is 1, 65 % 60 is 5 and 653 % 10 is 3, so "01:05.3".
    std::snprintf(text, sizeof text, "%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

std::string Split(float seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    // Tenths turns negatives into 0, so the sign is read first and the size passed alone.
    const int tenths = Tenths(std::fabs(seconds));
    char text[24];
    if (tenths < 600) std::snprintf(text, sizeof text, "%c%d.%d", sign, tenths / 10, tenths % 10);
    else std::snprintf(text, sizeof text, "%c%d:%02d.%d", sign, tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

} // namespace RaceTime
