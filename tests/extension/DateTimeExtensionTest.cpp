/*
 * Runs tables of inputs through the day comparison and the clock text formatters, comparing each
 * answer with the one written beside it.
 */
#include "extension/DateTimeExtension.h"

#include <gtest/gtest.h>

using engine::DateTime;
using KeloExtension::DateTimeExtension;

TEST(DateTimeExtensionTest, IsDayAfterComparesCalendarDatesOnly) {
    struct Case {
        DateTime current, compare;
        bool result;
    };
    // In several rows the later date has the smaller day or month number, so comparing those
    // numbers alone would fail: 1 March is after 28 February though 1 is less than 28. Rows with
    // clock times show that one minute across midnight counts as a new day, while 00:01 against
    // 23:59 of one date does not.
    const std::vector<Case> cases = {
        {DateTime::FromDate(2024, 3, 1), DateTime::FromDate(2024, 2, 28), true},
        {DateTime::FromDate(2024, 3, 1, 0, 1), DateTime::FromDate(2024, 3, 1, 23, 59), false},
        {DateTime::FromDate(2024, 1, 1), DateTime::FromDate(2023, 12, 31), true},
        {DateTime::FromDate(2024, 1, 1), DateTime::FromDate(2024, 1, 2), false},
        {DateTime::FromDate(2023, 12, 31), DateTime::FromDate(2024, 1, 1), false},
        {DateTime::FromDate(2024, 5, 10), DateTime::FromDate(2024, 4, 30), true},
        {DateTime::FromDate(2024, 5, 10), DateTime::FromDate(2024, 6, 1), false},
        {DateTime::FromDate(2024, 5, 10, 0, 0), DateTime::FromDate(2024, 5, 9, 23, 59), true},
        {DateTime::FromDate(2024, 5, 10), DateTime(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.ToRoundTripString() + " vs " + c.compare.ToRoundTripString());
        EXPECT_EQ(DateTimeExtension::IsDayAfter(c.current, c.compare), c.result);
    }
}

TEST(DateTimeExtensionTest, ClockTexts) {
    struct Case {
        std::string text, expected;
    };
    // Inputs are seconds, and fractions are cut, not rounded. The leading field is not wrapped:
    // 6000 s is 100 minutes. 3725 s splits into 1 x 3600 + 2 x 60 + 5.
    const std::vector<Case> cases = {
        {DateTimeExtension::GetMinuteFormat(5), "00:05"},
        {DateTimeExtension::GetMinuteFormat(75), "01:15"},
        {DateTimeExtension::GetMinuteFormat(6000), "100:00"},
        {DateTimeExtension::GetMinuteFormat(0), "00:00"},
        {DateTimeExtension::ToMinuteFormat(59.9f), "00:59"},
        {DateTimeExtension::ToMinuteFormat(60.0f), "01:00"},
        {DateTimeExtension::GetHourFormat(3725), "01:02:05"},
        {DateTimeExtension::GetHourFormat(59), "00:00:59"},
        {DateTimeExtension::GetHourFormat(360000), "100:00:00"},
        {DateTimeExtension::GetHourFormat(3725.99f), "01:02:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}
