// Seeds: tests/fixtures/saves/*.bin
//
// Date-times from every door they come in by, in time zones with every kind of rule: a packed
// value unpacks and packs back to itself, a value made of date fields packs to an instant that
// stays put, round-trip text reads back as the same instant, and adding or subtracting any span
// stays within the calendar. The input gives, through FuzzedDataProvider, a zone, a packed
// value, a span, six date fields and the text.
#include "FuzzSupport.h"

#include "engine/services/DateTime.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Daylight saving either side of the equator, negative and half-hour DST, DST suspended for weeks
// (Casablanca), a skipped calendar day (Apia), offsets of odd minutes, local mean time everywhere.
constexpr std::array<const char*, 12> Zones = {
    "UTC",           "Europe/Berlin",      "America/New_York", "Australia/Sydney",
    "Europe/Dublin", "Australia/Lord_Howe", "Africa/Casablanca", "Pacific/Apia",
    "Asia/Kathmandu", "America/St_Johns",  "Europe/Moscow",     "Antarctica/Troll",
};

// Stops the run with the broken property named.
#define CHECK(holds)                                                      \
    do {                                                                  \
        if (!(holds)) {                                                   \
            std::fprintf(stderr, "date_time: %s does not hold\n", #holds); \
            std::abort();                                                 \
        }                                                                 \
    } while (false)

bool InCalendar(const DateTime& value) { return value.TicksCount() >= 0 && value.TicksCount() <= DateTime::MaxTicks; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    setenv("TZ", Zones[input.ConsumeIntegral<uint8_t>() % Zones.size()], 1);
    tzset();

    const int64_t packed = input.ConsumeIntegral<int64_t>();
    if (const std::optional<DateTime> value = DateTime::TryFromBinary(packed)) {
        const uint64_t bits = static_cast<uint64_t>(packed);
        int64_t utc = static_cast<int64_t>(bits & 0x3FFF'FFFF'FFFF'FFFFull);
        if (utc > 0x4000'0000'0000'0000ll - DateTime::TicksPerDay) utc -= 0x4000'0000'0000'0000ll;
        const bool local = (bits >> 63) != 0;
        // A local value whose instant and reading both lie in the calendar packs back exactly.
        const bool exact = !local || (utc >= 0 && utc <= DateTime::MaxTicks &&
                                      utc + DateTime::LocalOffsetAt(utc).count() >= 0 &&
                                      utc + DateTime::LocalOffsetAt(utc).count() <= DateTime::MaxTicks);
        // Bit 62 means nothing in a local value: it does not come back.
        const int64_t expected = local ? static_cast<int64_t>(bits & ~(1ull << 62)) : packed;
        if (exact) CHECK(value->ToBinary() == expected);
        if (local && exact) CHECK(value->ToUniversalTime().TicksCount() == utc);
        const std::optional<DateTime> text = DateTime::ParseRoundTrip(value->ToRoundTripString());
        CHECK(text.has_value());
        if (value->Kind() == DateTimeKind::Unspecified) CHECK(text->TicksCount() == value->TicksCount());
        else if (exact) CHECK(text->ToUniversalTime().TicksCount() == value->ToUniversalTime().TicksCount());
    }

    const DateTime::Ticks span(input.ConsumeIntegral<int64_t>());
    const int year = input.ConsumeIntegralInRange(-5, 10'005), month = input.ConsumeIntegralInRange(-1, 14);
    const int day = input.ConsumeIntegralInRange(-1, 33), hour = input.ConsumeIntegralInRange(-1, 25);
    const int minute = input.ConsumeIntegralInRange(-1, 61), second = input.ConsumeIntegralInRange(-1, 61);
    const DateTime fields = DateTime::FromDate(year, month, day, hour, minute, second, DateTimeKind::Local);
    CHECK(InCalendar(fields));
    const int64_t fieldsPacked = fields.ToBinary();
    const DateTime unpacked = DateTime::FromBinary(fieldsPacked);
    if (unpacked.TicksCount() > 0 && unpacked.TicksCount() < DateTime::MaxTicks) CHECK(unpacked.ToBinary() == fieldsPacked);
    CHECK(InCalendar(fields + span) && InCalendar(fields - span));
    CHECK(InCalendar(DateTime(DateTime::MaxTicks, DateTimeKind::Utc) + span));
    CHECK(InCalendar(DateTime(0, DateTimeKind::Utc) - span));

    const std::string text = input.ConsumeRemainingBytesAsString();
    if (const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text)) {
        CHECK(InCalendar(*parsed));
        const std::optional<DateTime> again = DateTime::ParseRoundTrip(parsed->ToRoundTripString());
        CHECK(again.has_value() && again->Kind() == parsed->Kind());
        CHECK(again->ToUniversalTime().TicksCount() == parsed->ToUniversalTime().TicksCount());
    }
    return 0;
}
