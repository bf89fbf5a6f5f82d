/*
 * Checks calendar arithmetic in ticks, and how a date survives being packed into 64 bits or
 * written as text in different time zones. The tests send tick counts or calendar dates through a
 * conversion and compare the result with one known beforehand. Local values depend on the current
 * zone, so a scoped zone is set before any local conversion. A fixed clock outlasts the call that
 * sets it, so the tests that use one also lift it.
 */
#include "engine/services/DateTime.h"

#include "engine/core/EngineReset.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Marks a packed value as Local; the bits below it then hold the UTC instant, not the wall-clock
// reading.
constexpr uint64_t LocalBit = 0x8000'0000'0000'0000ull;
constexpr int64_t Hour = 3600 * DateTime::TicksPerSecond;
// 2024-03-01 00:00, counted independently: the Unix time 1709251200 plus the ticks up to 1970.
constexpr int64_t March1st2024 = 638'448'480'000'000'000;

} // namespace

TEST(DateTimeTest, CountsTicksFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).TicksCount(), 0);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).TicksCount(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromDate(2024, 3, 1).TicksCount(), March1st2024);
    // The date stops at whole seconds, so the last second of 9999 needs 9,999,999 more ticks to
    // reach MaxTicks, the calendar's last tick.
    EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59).TicksCount() + DateTime::TicksPerSecond - 1,
              DateTime::MaxTicks);
    const DateTime leap = DateTime::FromDate(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 45);
    EXPECT_EQ(leap.Second(), 30);
}

// Unspecified packs as bare ticks, Utc adds bit 62, and Local is turned into UTC before bit 63 is
// set. The offset is the one in force on that date: midnight on 1 March packs as 23:00 UTC the day
// before, and 122 days on, midnight on 1 July packs as 22:00.
TEST(DateTimeTest, PacksLikeTheSavedFormat) {
    testsupport::ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        const char* name;
        DateTime value;
        uint64_t packed;
    };
    const std::vector<Case> cases = {
        {"unspecified", DateTime(March1st2024, DateTimeKind::Unspecified), March1st2024},
        {"utc", DateTime(March1st2024, DateTimeKind::Utc), March1st2024 | (1ull << 62)},
        {"local in winter, UTC+1", DateTime(March1st2024, DateTimeKind::Local),
         static_cast<uint64_t>(March1st2024 - Hour) | LocalBit},
        {"local in summer, UTC+2", DateTime(March1st2024 + 122 * DateTime::TicksPerDay, DateTimeKind::Local),
         static_cast<uint64_t>(March1st2024 + 122 * DateTime::TicksPerDay - 2 * Hour) | LocalBit},
        {"the default", DateTime(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<uint64_t>(c.value.ToBinary()), c.packed);
        // Decoding starts from the expected bits, not from what ToBinary returned, so matching
        // mistakes in the two directions cannot hide each other.
        const DateTime back = DateTime::FromBinary(static_cast<int64_t>(c.packed));
        EXPECT_EQ(back.TicksCount(), c.value.TicksCount());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
}

// Midnight of day one in Tokyo is an instant before tick 0. A negative count -x is stored as 2^62
// - x under the local bit, and unpacking undoes this to reach tick 0 again.
TEST(DateTimeTest, ALocalTimeBeforeUtcYearOneWrapsAndComesBack) {
    testsupport::ScopedTimeZone tokyo("Asia/Tokyo");
    const DateTime first(0, DateTimeKind::Local);
    const uint64_t packed = static_cast<uint64_t>(first.ToBinary());
    EXPECT_NE(packed & LocalBit, 0u);
    EXPECT_GT(packed & ~LocalBit, (1ull << 62) - DateTime::TicksPerDay);
    const DateTime back = DateTime::FromBinary(static_cast<int64_t>(packed));
    EXPECT_EQ(back.TicksCount(), 0);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
}

// One tick past MaxTicks still fits below the kind bits, so it takes a range check to refuse it;
// the caller then gets an empty optional.
TEST(DateTimeTest, PackedValuesOutOfRangeDoNotDecode) {
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1).has_value());
    EXPECT_TRUE(DateTime::TryFromBinary(DateTime::MaxTicks).has_value());
}

// Seven fraction digits reach down to the single tick: 1,234,567 ticks print as .1234567. The
// offset at the end, here -05:00, lets a reader in another zone find the instant.
TEST(DateTimeTest, RoundTripTextKeepsTheInstantToTheTick) {
    testsupport::ScopedTimeZone newYork("America/New_York");
    const DateTime local(March1st2024 + 9 * Hour + 1'234'567, DateTimeKind::Local);
    EXPECT_EQ(local.ToRoundTripString(), "2024-03-01T09:00:00.1234567-05:00");
    const auto back = DateTime::ParseRoundTrip(local.ToRoundTripString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->TicksCount(), local.TicksCount());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);

    // Written elsewhere, read here: the same instant in this zone's wall-clock time.
    const auto fromBerlin = DateTime::ParseRoundTrip("2024-03-01T15:00:00+01:00");
    ASSERT_TRUE(fromBerlin.has_value());
    // 15:00 at +01:00 is 14:00 UTC, which New York at -05:00 reads as 09:00.
    EXPECT_EQ(fromBerlin->TicksCount(), March1st2024 + 9 * Hour);

    const auto utc = DateTime::ParseRoundTrip("2024-03-01T14:00:00Z");
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->ToLocalTime().TicksCount(), March1st2024 + 9 * Hour);

    // The parser must refuse the whole text even when its beginning fits, as with the offset cut
    // short, the dot without digits or the letter after Z.
    for (const char* bad : {"", "yesterday", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-03-01 09:00:00",
                            "2024-03-01T09:00:00+1", "2024-03-01T09:00:00.", "2024-03-01T09:00:00Zz",
                            "3/1/2024 9:00:00 AM"})
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad).has_value()) << bad;
}

// An instant clamped to the calendar on its way through UTC would come back as a shifted reading.
// Sydney at 01:00 covers a reading that is not itself at the limit, yet whose instant still falls
// before tick 0.
TEST(DateTimeTest, LocalReadingsAtTheEndsOfTheCalendarReadBackFromTheirText) {
    struct Case {
        const char* zone;
        int64_t ticks;
    };
    // East of UTC the first day's instant lies before the calendar; west of it, the last day's after.
    for (const Case& c : {Case{"Asia/Tokyo", 0}, Case{"Australia/Sydney", Hour}, Case{"Pacific/Honolulu", DateTime::MaxTicks}}) {
        SCOPED_TRACE(c.zone);
        testsupport::ScopedTimeZone zone(c.zone);
        const DateTime local(c.ticks, DateTimeKind::Local);
        const auto back = DateTime::ParseRoundTrip(local.ToRoundTripString());
        ASSERT_TRUE(back.has_value()) << local.ToRoundTripString();
        EXPECT_EQ(back->TicksCount(), c.ticks);
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    }
}

// The fixed instant feeds both UtcNow and Now, and Now still applies the zone, so midnight UTC
// reads 01:00 in Berlin. A year after 2024 shows that the real clock is back.
TEST(DateTimeTest, AFixedClockIsWhatNowReadsUntilTheEngineReset) {
    testsupport::ScopedTimeZone berlin("Europe/Berlin");
    DateTime::SetFixedNow(DateTime(March1st2024, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow().TicksCount(), March1st2024);
    EXPECT_EQ(DateTime::Now().TicksCount(), March1st2024 + Hour);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    engine::ResetEngine();
    EXPECT_GT(DateTime::UtcNow().Year(), 2024);
    // Fixed again because the reset has already lifted the first one, and the nullopt call would
    // have nothing to undo.
    DateTime::SetFixedNow(DateTime(March1st2024, DateTimeKind::Utc));
    DateTime::SetFixedNow(std::nullopt);
    EXPECT_GT(DateTime::UtcNow().Year(), 2024);
}

// Where a reading occurs twice or not at all, the standard offset decides. Berlin's skipped 02:30
// on 31 March counts as UTC+1 and packs as 01:30 UTC; summer time applies at that instant, so
// unpacking gives 03:30.
TEST(DateTimeTest, PacksLocalTimesAsTheFormatsOtherReadersDo) {
    struct Case {
        const char* zone;
        const char* name;
        DateTime value;
        DateTime utc;        // the instant the packed value holds
        DateTime readBack;   // the local reading unpacking gives in the same zone
    };
    auto local = [](int y, int mo, int d, int h, int mi) { return DateTime::FromDate(y, mo, d, h, mi, 0, DateTimeKind::Local); };
    auto utc = [](int y, int mo, int d, int h, int mi) { return DateTime::FromDate(y, mo, d, h, mi, 0, DateTimeKind::Utc); };
    // The table is built before any zone is set, so a Local value must keep its wall-clock reading
    // and have its offset looked up later, when it is packed. The rows for 1800 use local mean
    // time rounded away from zero to whole minutes: Berlin's +0:53:28 counts as 54 minutes, giving
    // 23:06, and New York's -4:56:02 as 4:57.
    const std::vector<Case> cases = {
        {"Europe/Berlin", "summer", local(2024, 7, 1, 12, 0), utc(2024, 7, 1, 10, 0), local(2024, 7, 1, 12, 0)},
        {"Europe/Berlin", "repeated hour, standard time", local(2024, 10, 27, 2, 30), utc(2024, 10, 27, 1, 30),
         local(2024, 10, 27, 2, 30)},
        {"Europe/Berlin", "skipped hour, standard offset", local(2024, 3, 31, 2, 30), utc(2024, 3, 31, 1, 30),
         local(2024, 3, 31, 3, 30)},
        {"Europe/Berlin", "local mean time, whole minutes", local(1800, 1, 1, 0, 0), utc(1799, 12, 31, 23, 6),
         local(1800, 1, 1, 0, 0)},
        {"America/New_York", "winter", local(2024, 1, 15, 8, 0), utc(2024, 1, 15, 13, 0), local(2024, 1, 15, 8, 0)},
        {"America/New_York", "repeated hour, standard time", local(2024, 11, 3, 1, 30), utc(2024, 11, 3, 6, 30),
         local(2024, 11, 3, 1, 30)},
        {"America/New_York", "skipped hour, standard offset", local(2024, 3, 10, 2, 30), utc(2024, 3, 10, 7, 30),
         local(2024, 3, 10, 3, 30)},
        {"America/New_York", "local mean time, whole minutes", local(1800, 1, 1, 0, 0), utc(1800, 1, 1, 4, 57),
         local(1800, 1, 1, 0, 0)},
        {"Australia/Sydney", "repeated hour, standard time", local(2024, 4, 7, 2, 30), utc(2024, 4, 6, 16, 30),
         local(2024, 4, 7, 2, 30)},
        {"Australia/Sydney", "skipped hour, standard offset", local(2024, 10, 6, 2, 30), utc(2024, 10, 5, 16, 30),
         local(2024, 10, 6, 3, 30)},
        {"UTC", "no offset", local(2024, 3, 1, 0, 0), utc(2024, 3, 1, 0, 0), local(2024, 3, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.name);
        testsupport::ScopedTimeZone zone(c.zone);
        const int64_t packed = c.value.ToBinary();
        EXPECT_EQ(static_cast<uint64_t>(packed), static_cast<uint64_t>(c.utc.TicksCount()) | LocalBit);
        EXPECT_EQ(c.value.ToUniversalTime().TicksCount(), c.utc.TicksCount());
        const DateTime back = DateTime::FromBinary(packed);
        EXPECT_EQ(back.TicksCount(), c.readBack.TicksCount());
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
}

// When clocks go back, two instants an hour apart give the same reading, so a value from the clock
// must remember its pass. Berlin reads 02:30 at 00:30 UTC in summer time and again at 01:30 UTC in
// standard time. A reading built from a date alone takes the standard pass.
TEST(DateTimeTest, TheClockInTheRepeatedHourPacksToItsOwnPass) {
    struct Case {
        const char* zone;
        DateTime instant;
        int hour, minute;  // the local reading, the same for both passes
        bool daylightPass;
    };
    const std::vector<Case> cases = {
        {"Europe/Berlin", DateTime::FromDate(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc), 2, 30, true},
        {"Europe/Berlin", DateTime::FromDate(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc), 2, 30, false},
        {"America/New_York", DateTime::FromDate(2024, 11, 3, 5, 30, 0, DateTimeKind::Utc), 1, 30, true},
        {"America/New_York", DateTime::FromDate(2024, 11, 3, 6, 30, 0, DateTimeKind::Utc), 1, 30, false},
        {"Australia/Sydney", DateTime::FromDate(2024, 4, 6, 15, 30, 0, DateTimeKind::Utc), 2, 30, true},
        {"Australia/Sydney", DateTime::FromDate(2024, 4, 6, 16, 30, 0, DateTimeKind::Utc), 2, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.instant.ToRoundTripString());
        testsupport::ScopedTimeZone zone(c.zone);
        DateTime::SetFixedNow(c.instant);
        const DateTime now = DateTime::Now();
        EXPECT_EQ(now.Hour(), c.hour);
        EXPECT_EQ(now.Minute(), c.minute);
        EXPECT_EQ(now.IsAmbiguousDaylightSavingTime(), c.daylightPass);
        const uint64_t packed = static_cast<uint64_t>(now.ToBinary());
        // The pass needs no bit of its own, because the stored instants of the two passes already
        // differ by an hour.
        EXPECT_EQ(packed, static_cast<uint64_t>(c.instant.TicksCount()) | LocalBit);
        EXPECT_EQ(now.ToUniversalTime().TicksCount(), c.instant.TicksCount());
        // Unpacked, the reading keeps its pass, and so do its text and a value a moment later.
        const DateTime back = DateTime::FromBinary(static_cast<int64_t>(packed));
        EXPECT_EQ(back.IsAmbiguousDaylightSavingTime(), c.daylightPass);
        EXPECT_EQ(static_cast<uint64_t>(back.ToBinary()), packed);
        // The text tells the passes apart by its offset, in Berlin +02:00 for the first and +01:00
        // for the second.
        const auto parsed = DateTime::ParseRoundTrip(now.ToRoundTripString());
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToUniversalTime().TicksCount(), c.instant.TicksCount());
        EXPECT_EQ((now + DateTime::Ticks(DateTime::TicksPerSecond)).ToUniversalTime().TicksCount(),
                  c.instant.TicksCount() + DateTime::TicksPerSecond);
        DateTime::SetFixedNow(std::nullopt);
    }
}

// The limits must be applied without first forming the sum: MaxTicks plus the largest int64 does
// not fit, and signed overflow is undefined. Nor can subtraction simply negate the span, since the
// lowest int64 has no positive counterpart. In a plain case, 100 with a span of -300 gives 0 when
// added and 400 when subtracted.
TEST(DateTimeTest, AddingAndSubtractingClampWithoutOverflowing) {
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    constexpr int64_t Least = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t start;
        int64_t span;
        int64_t plus, minus;
    };
    const std::vector<Case> cases = {
        {DateTime::MaxTicks, Most, DateTime::MaxTicks, 0},
        {DateTime::MaxTicks, Least, 0, DateTime::MaxTicks},
        {0, Most, DateTime::MaxTicks, 0},
        {0, Least, 0, DateTime::MaxTicks},
        {100, -300, 0, 400},
        {DateTime::MaxTicks - 5, 10, DateTime::MaxTicks, DateTime::MaxTicks - 15},
        {March1st2024, Hour, March1st2024 + Hour, March1st2024 - Hour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " and " + std::to_string(c.span));
        const DateTime start(c.start, DateTimeKind::Utc);
        EXPECT_EQ((start + DateTime::Ticks(c.span)).TicksCount(), c.plus);
        EXPECT_EQ((start - DateTime::Ticks(c.span)).TicksCount(), c.minus);
        EXPECT_EQ((start + DateTime::Ticks(c.span)).Kind(), DateTimeKind::Utc);
    }
}
