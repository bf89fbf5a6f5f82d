/*
 * Keeps a moment as a count of ticks from 0001-01-01 plus a kind, and converts it to and from
 * calendar fields, the machine's local zone, a packed 64-bit value and round-trip text. Zone work
 * rests on `OffsetAt`, which gives the offset at a UTC instant, and `InstantsOf`, which turns a
 * wall-clock reading back into instants. An hour that the clock repeats names two instants, so a
 * local value carries `ambiguousDst` to say which is meant, and conversions back to UTC pass it
 * on.
 */
#include "engine/services/DateTime.h"

#include "engine/core/EngineReset.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr uint64_t LocalMask = 0x8000'0000'0000'0000ull;
// The packed form has the ticks in the low 62 bits and the kind in the top two. `TicksCeiling` is
// 2^62, one more than this mask.
constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01, where the ticks start, to 1970-01-01, where the day numbers of the two
// civil functions start.
constexpr int64_t DaysTo1970 = 719'162;

// While set, `UtcNow` and `Now` return this instant instead of the system clock; an engine reset
// clears it.
std::optional<int64_t> gFixedUtcTicks;

[[maybe_unused]] const bool gResetHookAdded = [] {
    AddResetHook([] { gFixedUtcTicks.reset(); });
    return true;
}();

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so that the leap day comes last. 1970-01-01 belongs to year
    // 1969: era 4, year 369 of the era, day 306, which makes 719,468 days in all and so a result
    // of 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int year, month, day;
};

// The inverse of `DaysFromCivil`, with the same March-based years. Day 0 becomes 719,468: era 4,
// day 135,080 of the era, year 369, day 306 and month index 10, which is 1 January 1970.
Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // Leap days are taken out before dividing by 365; without that, the last days of a later year
    // in the era would fall into the next one.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysTo1970); }

// The month indexes the table, so callers must have brought it into 1 to 12 first.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// The zone's offset from UTC at an instant, and whether it is daylight saving time there.
struct ZoneOffset {
    int64_t ticks;
    bool dst;
};

ZoneOffset OffsetAt(int64_t utcTicks) {
    static const bool zoneRead = [] {
        // `localtime_r` need not read the zone settings by itself, and `timezone` below is set by
        // `tzset`. It runs once, so a zone changed while the process runs may go unnoticed.
        tzset();
        return true;
    }();
    (void)zoneRead;
    const int64_t unixTicks = ClampTicks(utcTicks) - DateTime::UnixEpochTicks;
    // Floor division, so that instants before 1970 land in the right second.
    int64_t seconds = unixTicks / DateTime::TicksPerSecond;
    // Division truncates toward zero: one tick before 1970 gives second 0 with remainder -1, and
    // belongs to second -1.
    if (unixTicks % DateTime::TicksPerSecond < 0) --seconds;
    const time_t t = static_cast<time_t>(seconds);
    std::tm parts{};
    // An instant the C library cannot convert is treated as UTC.
    if (localtime_r(&t, &parts) == nullptr) return {0, false};
    // Whole minutes: the standard offset, plus the difference from it truncated toward zero.
    const int64_t standard = -static_cast<int64_t>(timezone) / 60 * 60;
    // `timezone` counts seconds west of UTC, hence the minus sign above. With a standard offset of
    // 3600 and an actual one of 1172, the difference of -2428 is cut to -2400 and the result is
    // 1200, twenty minutes.
    const int64_t offset = standard + (static_cast<int64_t>(parts.tm_gmtoff) - standard) / 60 * 60;
    return {offset * DateTime::TicksPerSecond, parts.tm_isdst > 0};
}

// The UTC instants a local wall-clock reading names: `usual` is the one it means by itself;
// `daylight` is the other pass of a repeated hour, its daylight-saving one.
struct LocalInstants {
    int64_t usual;
    std::optional<int64_t> daylight;
};

LocalInstants InstantsOf(int64_t local) {
    // A change of offset near the reading shows as different offsets a day either side.
    const ZoneOffset before = OffsetAt(local - DateTime::TicksPerDay);
    const ZoneOffset after = OffsetAt(local + DateTime::TicksPerDay);
    if (before.ticks == after.ticks) {
        // The reading is first taken as if it were UTC, which gives an instant close to the true
        // one; the offset at that instant then decides.
        const int64_t guess = local - OffsetAt(local).ticks;
        return {local - OffsetAt(guess).ticks, std::nullopt};
    }
    // A candidate counts only if the offset that produced it is in force at the resulting instant.
    // Say the offset goes from +2 to +1 at 01:00 UTC: 02:30 fits both 00:30 and 01:30 UTC, so it
    // is repeated. When it goes from +1 to +2 at 01:00 UTC, 02:30 fits neither and is skipped.
    const bool namesBefore = OffsetAt(local - before.ticks).ticks == before.ticks;
    const bool namesAfter = OffsetAt(local - after.ticks).ticks == after.ticks;
    if (namesBefore && namesAfter) {
        // Repeated: the standard-time pass (the later one when neither is daylight saving time).
        const bool beforeIsUsual = before.dst != after.dst && after.dst;
        const ZoneOffset& usual = beforeIsUsual ? before : after;
        const ZoneOffset& other = beforeIsUsual ? after : before;
        return {local - usual.ticks, local - other.ticks};
    }
    if (namesBefore) return {local - before.ticks, std::nullopt};
    if (namesAfter) return {local - after.ticks, std::nullopt};
    // Skipped: the standard offset (the earlier one when neither is daylight saving time).
    return {local - (before.dst != after.dst && before.dst ? after : before).ticks, std::nullopt};
}

// UTC ticks of a local wall-clock reading, which may fall outside the representable range.
int64_t UtcOf(int64_t local, bool daylightPass) {
    const LocalInstants instants = InstantsOf(local);
    // The flag matters only for a repeated hour; for other readings `daylight` is empty and the
    // usual instant is taken.
    return daylightPass && instants.daylight ? *instants.daylight : instants.usual;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<DateTime::Ticks>(system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + since.count();
}

// Reads exactly `count` digits, with no sign or spaces. `pos` and `out` change only on success.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

// Ticks out of range are clamped and not reported, so a constructed value lies within 0 to
// `MaxTicks`.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ClampTicks(ticks)), kind(kind) {}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because the length of the month depends on both: 2023-02-31
    // becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    const int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    return DateTime(days * TicksPerDay + (hour * 3600ll + minute * 60ll + second) * TicksPerSecond, kind);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return DateTime(gFixedUtcTicks ? *gFixedUtcTicks : SystemUtcTicks(), DateTimeKind::Utc); }

void DateTime::SetFixedNow(std::optional<DateTime> instant) {
    // Stored as UTC, so a local or unspecified instant is converted with the zone's rules at this
    // point.
    if (instant) gFixedUtcTicks = instant->ToUniversalTime().ticks;
    else gFixedUtcTicks.reset();
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
// Ticks are never negative, so plain division and remainder give the time of day.
int DateTime::Hour() const { return static_cast<int>(ticks / (TicksPerSecond * 3600) % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

DateTime::Ticks DateTime::LocalOffsetAt(int64_t utcTicks) { return Ticks(OffsetAt(utcTicks).ticks); }

DateTime DateTime::LocalFromUtc(int64_t utcTicks) {
    DateTime local(utcTicks + OffsetAt(utcTicks).ticks, DateTimeKind::Local);
    const LocalInstants instants = InstantsOf(local.ticks);
    // Marks the daylight-saving pass of a repeated hour. In the +2 to +1 example, 00:30 UTC reads
    // 02:30 and must be marked, or converting back would give 01:30 UTC. An empty `daylight` never
    // compares equal.
    local.ambiguousDst = instants.daylight == utcTicks;
    return local;
}

// Keeps the kind and the `ambiguousDst` mark, and does not clamp, so callers must pass ticks
// already in range.
DateTime DateTime::WithTicks(int64_t newTicks) const {
    DateTime moved = *this;
    moved.ticks = newTicks;
    return moved;
}

// Compared before adding, so that no span can overflow on the way to its clamped result.
DateTime DateTime::operator+(Ticks span) const {
    const int64_t delta = span.count();
    if (delta >= 0) return WithTicks(delta > MaxTicks - ticks ? MaxTicks : ticks + delta);
    // Both sides are negative here: with 5 ticks and a span of -7, -7 < -5 and the result stops at
    // 0.
    return WithTicks(delta < -ticks ? 0 : ticks + delta);
}

DateTime DateTime::operator-(Ticks span) const {
    const int64_t delta = span.count();
    if (delta >= 0) return WithTicks(delta > ticks ? 0 : ticks - delta);
    // Subtracting a negative span moves forward. The test avoids negating `delta`, which would
    // overflow for the smallest 64-bit value.
    return WithTicks(delta < ticks - MaxTicks ? MaxTicks : ticks - delta);
}

// An unspecified kind is read as local time here but as UTC in `ToLocalTime`, so converting such a
// value one way and back need not return it.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(UtcOf(ticks, ambiguousDst), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return LocalFromUtc(ticks);
}

// A local value is stored as its UTC instant under the top bit, so it names the same moment when
// read in another zone. Other kinds store their own ticks with the kind above them.
int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t utc = UtcOf(ticks, ambiguousDst);
        // Just after 0001-01-01 in a zone ahead of UTC, the instant is negative. It wraps to just
        // below 2^62, so -5 becomes 2^62 - 5 and leaves the kind bits alone.
        if (utc < 0) utc += TicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | LocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62));
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t packed) {
    const uint64_t bits = static_cast<uint64_t>(packed);
    if (bits & LocalMask) {
        int64_t utc = static_cast<int64_t>(bits & TicksMask);
        // A value near the ceiling is a wrapped negative tick count (early on 0001-01-01 UTC).
        if (utc > TicksCeiling - TicksPerDay) utc -= TicksCeiling;
        // Outside the range the offset of its nearer end applies; early times wrap to the first day.
        int64_t localTicks = utc + LocalOffsetAt(utc).count();
        if (localTicks < 0) localTicks += TicksPerDay;
        if (localTicks < 0 || localTicks > MaxTicks) return std::nullopt;
        DateTime local(localTicks, DateTimeKind::Local);
        // The mark is worked out again from the instant, since the packed form has no bit for it.
        // An instant outside the calendar is left unmarked.
        local.ambiguousDst = utc >= 0 && utc <= MaxTicks && InstantsOf(localTicks).daylight == utc;
        return local;
    }
    const int64_t ticks = static_cast<int64_t>(bits & TicksMask);
    if (ticks > MaxTicks) return std::nullopt;
    // The top bit is clear here, so the shift gives 0 or 1.
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> 62));
}

// A value that cannot be read becomes a default `DateTime`; use `TryFromBinary` to tell the two
// apart.
DateTime DateTime::FromBinary(int64_t packed) { return TryFromBinary(packed).value_or(DateTime()); }

std::string DateTime::ToRoundTripString() const {
    const Civil c = CivilOf(ticks);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(),
                          Minute(), Second(), static_cast<long long>(SubSecondTicks()));
    std::string out(text, static_cast<size_t>(n));
    if (kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind == DateTimeKind::Local) {
        // The offset is the reading minus its instant. `UtcOf` does not clamp, so the offset stays
        // right even at the ends of the calendar.
        int64_t offset = (ticks - UtcOf(ticks, ambiguousDst)) / TicksPerSecond;
        out += offset < 0 ? '-' : '+';
        // The sign is already written, so the digits are made from the absolute value: -12,600
        // seconds gives "-03:30".
        offset = offset < 0 ? -offset : offset;
        n = std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(offset / 3600),
                          static_cast<long long>(offset / 60 % 60));
        out.append(text, static_cast<size_t>(n));
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // Fields are checked here because `FromDate` would clamp them, turning a wrong date into a
    // different valid one.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Stops after seven digits, the precision of a tick. An eighth is left unread and fails
        // the suffix checks below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits, so ".5" becomes 5,000,000 ticks.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    const int64_t wall = FromDate(year, month, day, hour, minute, second).ticks + fraction;
    if (pos == text.size()) return DateTime(wall, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(wall, DateTimeKind::Utc);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int sign = text[pos++] == '-' ? -1 : 1;
    int offsetHours = 0, offsetMinutes = 0, offsetSeconds = 0;
    if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetMinutes))
        return std::nullopt;
    // The seconds of an offset are optional, but once anything follows the minutes it must be a
    // colon and two digits.
    if (pos < text.size() && (!Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetSeconds)))
        return std::nullopt;
    if (pos != text.size() || offsetHours > 18 || offsetMinutes > 59 || offsetSeconds > 59) return std::nullopt;
    const int64_t offset = sign * (offsetHours * 3600ll + offsetMinutes * 60ll + offsetSeconds) * TicksPerSecond;
    // The offset is how far the reading is ahead of UTC: 12:00+02:00 is 10:00 UTC.
    const int64_t utc = wall - offset;
    // A reading near either end of the calendar whose offset takes its instant past that end
    // keeps its wall-clock reading, so that every local value written reads back.
    if (utc < 0 || utc > MaxTicks) return DateTime(wall, DateTimeKind::Local);
    // The result is in this machine's zone, so its clock reading differs from the text when the
    // offsets differ, while the instant is the same. Going through UTC also sets the mark for a
    // repeated hour.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

} // namespace engine
