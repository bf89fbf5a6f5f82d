// Calendar-day comparison and the "mm:ss" / "hh:mm:ss" clock texts of timers and play time.
#pragma once

#include "engine/services/DateTime.h"

#include <string>

namespace KeloExtension {

class DateTimeExtension {
public:
    // True when `compare` falls on an earlier calendar date than `current`; times of day are
    // ignored.
    static bool IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare);
    // Minutes and seconds, each at least two digits: 75 gives "01:15", 6000 gives "100:00".
    static std::string GetMinuteFormat(int second);
    // `GetMinuteFormat` of the value truncated toward zero.
    static std::string ToMinuteFormat(float second);
    // Hours, then `GetMinuteFormat` of the rest: 3725 gives "01:02:05".
    static std::string GetHourFormat(int second);
    static std::string GetHourFormat(float second);
};

} // namespace KeloExtension
