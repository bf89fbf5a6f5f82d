// Seconds, minutes and hours per larger unit.
#pragma once

struct TimeConst {
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int SECOND_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int MINUTES_PER_DAY = 1440;
    static constexpr int HOURS_PER_DAY = 24;
};
