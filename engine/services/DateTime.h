// A calendar date and time of day counted in 100-nanosecond ticks since 0001-01-01 00:00, with
// a kind that says whether it is local wall-clock time, UTC or unspecified. Local conversions
// use the device's time zone (the TZ rules of the C library) at the instant concerned.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // `ticks` is clamped to [0, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Fields out of range (month 13, day 31 in April...) are clamped into range.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device clock as local wall-clock time, or the fixed instant tests set.
    static DateTime Now();
    static DateTime UtcNow();
    // Pins the clock to an instant (tests); an empty value restores the device clock.
    // The engine reset restores it too.
    static void SetFixedNow(std::optional<DateTime> instant);

    int64_t TicksCount() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Fraction of the second, in ticks (0 to 9,999,999).
    int64_t SubSecondTicks() const { return ticks % TicksPerSecond; }

    // Local values convert with the offset the time zone has at that moment; UTC stays as it is;
    // unspecified values are taken to be local (to UTC) or UTC (to local). A local reading that
    // names two instants (the hour repeated when clocks go back) means the standard-time one
    // unless it came from an instant in daylight saving time (`IsAmbiguousDaylightSavingTime`);
    // one that names none (the hour skipped when clocks go forward) takes the standard offset.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The local time zone's offset from UTC at a UTC instant, in whole minutes: an offset with
    // seconds (local mean time before standard zones) keeps the zone's standard offset plus the
    // whole minutes of its difference from it, as the saved format's other readers do.
    static Ticks LocalOffsetAt(int64_t utcTicks);
    // A local value in the repeated hour that stands for its daylight-saving pass (usually the
    // first): set when it was converted from such an instant (`Now`, `ToLocalTime`, unpacking),
    // kept by `+` and `-`. Comparisons ignore it.
    bool IsAmbiguousDaylightSavingTime() const { return ambiguousDst; }

    // The 64-bit packed form: local values are stored as UTC ticks with bit 63 set (a negative
    // tick count first wrapped by adding 2^62); others as ticks with the kind in bits 62 and 63.
    int64_t ToBinary() const;
    // Empty when the packed ticks lie outside 0001-01-01 .. 9999-12-31.
    static std::optional<DateTime> TryFromBinary(int64_t packed);
    // `TryFromBinary`, or 0001-01-01 00:00 when the value is out of range.
    static DateTime FromBinary(int64_t packed);

    // ISO 8601 with seven fractional digits: "2024-03-01T09:30:00.0000000+01:00" for local
    // values (the offset at that moment), "...Z" for UTC, no suffix for unspecified.
    std::string ToRoundTripString() const;
    // Reads what `ToRoundTripString` writes; a value with an offset comes back as local
    // wall-clock time (the written reading itself when the offset puts its instant outside the
    // calendar), one with "Z" as UTC. Empty when the text is not in that form.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // Clamped to 0001-01-01 .. 9999-12-31, whatever the span.
    DateTime operator+(Ticks span) const;
    DateTime operator-(Ticks span) const;
    // Like the wall clocks they show: the kinds are not compared or converted.
    Ticks operator-(const DateTime& other) const { return Ticks(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static DateTime LocalFromUtc(int64_t utcTicks);
    DateTime WithTicks(int64_t newTicks) const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool ambiguousDst = false;
};

} // namespace engine
