/*
 * Tests how typed values are written to and read from the string, integer and float entries of
 * PlayerPrefs. Booleans, colours, dates, vectors and whole records each have their own stored
 * form, and changing one would change how existing saves are read. On reading, a missing key
 * yields the caller's default silently, while text that cannot be understood yields the default
 * and one log line. Dates are also run under several time zones, as local times depend on the
 * zone.
 */
#include "extension/PreferenceStoreExtension.h"

#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreJson.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <map>

using engine::Color;
using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using KeloExtension::PreferenceStoreExtension;

namespace {

// The initialisers are the values a field keeps when the stored text does not mention it.
struct AdSettingsRecord {
    int interCapping = 30;
    float rewardRatio = 0.5f;
    std::string placement = "default";
    std::vector<int> levels;
};
// The names listed here are the keys in the stored JSON, so renaming a member cuts it off from
// values saved under the old name.
KELO_SAVED_RECORD(AdSettingsRecord, interCapping, rewardRatio, placement, levels)

class PreferenceStoreExtensionTest : public testsupport::EngineFixture {};

} // namespace

TEST_F(PreferenceStoreExtensionTest, BooleansAreTheIntegerOneOrNot) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool defaultValue;
        bool read;
    };
    // The default applies only when the key is missing. A stored 2 or -1 reads as false even with
    // a default of true.
    const std::vector<Case> cases = {
        {"1 is true", 1, false, true},    {"0 is false", 0, true, false}, {"2 is false", 2, true, false},
        {"-1 is false", -1, true, false}, {"missing, default true", std::nullopt, true, true},
        {"missing, default false", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's value, without which the missing rows would find an old one.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("flag", *c.stored);
        EXPECT_EQ(PreferenceStoreExtension::GetBool("flag", c.defaultValue), c.read);
    }
    PreferenceStoreExtension::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 1);
    PreferenceStoreExtension::SetBool("flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
}

TEST_F(PreferenceStoreExtensionTest, ColoursAreSavedAsRgbaCodes) {
    // Each channel is stored in eight bits, so a colour comes back slightly changed: 0.5 becomes
    // 128, or 80 in hex, and reads as 128/255, about 0.502. 0.25 gives 63.75, rounded to 64, or 40
    // in hex.
    const Color orange{1, 0.5f, 0, 0.25f};
    PreferenceStoreExtension::SetColor("tint", orange);
    EXPECT_EQ(PlayerPrefs::GetString("tint"), "#FF800040");
    const Color back = PreferenceStoreExtension::GetColor("tint", Color::Black());
    EXPECT_NEAR(back.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(back.a, 64 / 255.0f, 1e-6f);

    struct Case {
        const char* stored;
        Color read;
        bool logged;
    };
    const Color fallback = Color::Magenta();
    // Short codes double each digit, so #0F0 means #00FF00, and a fourth digit is alpha. Colour
    // names are accepted in lower or upper case. Hex digits without the leading # are rejected.
    const std::vector<Case> cases = {
        {"#00FF00", Color::Green(), false}, {"#00ff00ff", Color::Green(), false}, {"#0F0", Color::Green(), false},
        {"#0F00", {0, 1, 0, 0}, false},     {"lime", Color::Green(), false},      {"RED", Color::Red(), false},
        {"#GG0000", fallback, true},        {"#12345", fallback, true},           {"00FF00", fallback, true},
        {"", fallback, true},               {"#", fallback, true},                {"chartreuse!", fallback, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("tint", c.stored);
        engine::LogCapture log;
        EXPECT_EQ(PreferenceStoreExtension::GetColor("tint", fallback), c.read);
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
    PlayerPrefs::DeleteKey("tint");
    engine::LogCapture log;
    EXPECT_EQ(PreferenceStoreExtension::GetColor("tint", fallback), fallback);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreExtensionTest, DateTimesComeBackToTheTickInTheSameZone) {
    for (const char* zone : {"Europe/Berlin", "America/Los_Angeles", "Asia/Kolkata", "UTC"}) {
        SCOPED_TRACE(zone);
        testsupport::ScopedTimeZone tz(zone);
        // The values cover winter and summer, hence both offsets where a zone has daylight saving,
        // and the ends of a second: 9,999,999 ticks is one short of it. Tick 0 as local time is
        // the lowest value, where moving to UTC from a zone ahead of it would go below zero.
        for (const DateTime& value : {DateTime::FromDate(2024, 3, 1, 23, 59, 59, DateTimeKind::Local) + DateTime::Ticks(9'999'999),
                                      DateTime::FromDate(2024, 7, 14, 12, 0, 0, DateTimeKind::Local) + DateTime::Ticks(1),
                                      DateTime::Now(), DateTime(0, DateTimeKind::Local),
                                      DateTime::FromDate(2020, 1, 1, 8, 0, 0, DateTimeKind::Utc)}) {
            PreferenceStoreExtension::SetDateTime("when", value);
            const DateTime back = PreferenceStoreExtension::GetDateTime("when", DateTime());
            EXPECT_EQ(back.TicksCount(), value.TicksCount()) << value.ToRoundTripString();
            EXPECT_EQ(back.Kind(), value.Kind());
        }
    }
}

TEST_F(PreferenceStoreExtensionTest, DateTimesAreSavedAsTheJsonOfThePackedValue) {
    testsupport::ScopedTimeZone berlin("Europe/Berlin");
    const DateTime value = DateTime::FromDate(2024, 3, 1, 0, 0, 0, DateTimeKind::Local);
    PreferenceStoreExtension::SetDateTime("last_time_login", value);
    EXPECT_EQ(PlayerPrefs::GetString("last_time_login"), "{\"value\":" + std::to_string(value.ToBinary()) + "}");
    // A local time packs into a negative number, so the reader has to accept the sign and cannot
    // take it for damage.
    EXPECT_LT(value.ToBinary(), 0);
}

TEST_F(PreferenceStoreExtensionTest, UnreadableDateTimesReadAsTheDefaultWithOneLogLine) {
    const DateTime fallback = DateTime::FromDate(2000, 1, 1);
    struct Case {
        std::optional<std::string> stored;
        std::optional<DateTime> read;  // the default when empty
        bool logged;
    };
    // An object without the value, or with 0, is readable and gives the zero date, not the
    // fallback. A quoted number, a fraction or an array is refused. The last rows go past the
    // limits: one tick over the greatest date, then 2^64 - 1, 2^63 and one below -2^63, which do
    // not fit a signed 64-bit integer.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, false},
        {"", std::nullopt, false},
        {"{}", DateTime(), false},
        {"{\"value\":0}", DateTime(), false},
        {"garbage", std::nullopt, true},
        {"{\"value\":", std::nullopt, true},
        {"{\"value\":\"5\"}", std::nullopt, true},
        {"{\"value\":1.5}", std::nullopt, true},
        {"[1,2]", std::nullopt, true},
        {"{\"value\":" + std::to_string(DateTime::MaxTicks + 1) + "}", std::nullopt, true},
        {"{\"value\":18446744073709551615}", std::nullopt, true},
        {"{\"value\":9223372036854775808}", std::nullopt, true},
        {"{\"value\":-9223372036854775809}", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString("when", *c.stored);
        engine::LogCapture log;
        EXPECT_EQ(PreferenceStoreExtension::GetDateTime("when", fallback), c.read.value_or(fallback));
        ASSERT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.Contains("\"when\""));
        }
    }
}

TEST_F(PreferenceStoreExtensionTest, RefillStartsAreSavedAsIsoText) {
    // The zone is fixed because the text carries the offset: Berlin in July is +02:00. The 42
    // ticks appear as 0000042, since a tick is one unit in the seventh decimal of a second.
    testsupport::ScopedTimeZone berlin("Europe/Berlin");
    const DateTime start = DateTime::FromDate(2024, 7, 1, 9, 30, 0, DateTimeKind::Local) + DateTime::Ticks(42);
    PreferenceStoreExtension::SetDateTimeText("TIME_START_COUNT_DOWN_KEYheart", start);
    EXPECT_EQ(PlayerPrefs::GetString("TIME_START_COUNT_DOWN_KEYheart"), "2024-07-01T09:30:00.0000042+02:00");
    EXPECT_EQ(PreferenceStoreExtension::GetDateTimeText("TIME_START_COUNT_DOWN_KEYheart", DateTime()).TicksCount(),
              start.TicksCount());

    // Text in another date layout is not guessed at; it counts as unreadable.
    PlayerPrefs::SetString("TIME_START_COUNT_DOWN_KEYheart", "7/1/2024 9:30:00 AM");
    engine::LogCapture log;
    // Read once, because a second call to Now could give a later time than the one passed as
    // default.
    const DateTime now = DateTime::Now();
    EXPECT_EQ(PreferenceStoreExtension::GetDateTimeText("TIME_START_COUNT_DOWN_KEYheart", now), now);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PreferenceStoreExtensionTest, VectorsAreThreeFloatsEachWithItsOwnDefault) {
    PreferenceStoreExtension::SetVector3("spawn", {1.5f, -2, 3});
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_x"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_y"), -2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_z"), 3.0f);
    EXPECT_EQ(PreferenceStoreExtension::GetVector3("spawn", {}), engine::Vector3(1.5f, -2, 3));
    // Only y is gone, so only y takes its 9 from the default.
    PlayerPrefs::DeleteKey("spawn_y");
    EXPECT_EQ(PreferenceStoreExtension::GetVector3("spawn", {9, 9, 9}), engine::Vector3(1.5f, 9, 3));
    EXPECT_EQ(PreferenceStoreExtension::GetVector3("nothing", {4, 5, 6}), engine::Vector3(4, 5, 6));
}

TEST_F(PreferenceStoreExtensionTest, RecordsAreSavedAsJsonByFieldName) {
    AdSettingsRecord settings;
    settings.interCapping = 45;
    settings.placement = "go_back";
    settings.levels = {1, 2, 3};
    PreferenceStoreExtension::SetValue("Settings", settings);
    // The keys come out in alphabetical order, not in the order of declaration.
    EXPECT_EQ(PlayerPrefs::GetString("Settings"),
              "{\"interCapping\":45,\"levels\":[1,2,3],\"placement\":\"go_back\",\"rewardRatio\":0.5}");
    const AdSettingsRecord back = PreferenceStoreExtension::GetValue("Settings", AdSettingsRecord{});
    EXPECT_EQ(back.interCapping, 45);
    EXPECT_EQ(back.placement, "go_back");
    EXPECT_EQ(back.levels, (std::vector<int>{1, 2, 3}));

    // Members missing from the text keep the record's own defaults; unknown ones are ignored.
    PlayerPrefs::SetString("Settings", "{\"interCapping\":10,\"unknown\":true}");
    const AdSettingsRecord partial = PreferenceStoreExtension::GetValue("Settings", AdSettingsRecord{.interCapping = 99});
    EXPECT_EQ(partial.interCapping, 10);
    EXPECT_EQ(partial.placement, "default");
}

TEST_F(PreferenceStoreExtensionTest, NumbersARecordCannotHoldReadAsTheDefaultWithOneLogLine) {
    AdSettingsRecord fallback;
    // This differs from the record's own "default". No text below sets placement, so reading
    // "editor" shows that the whole fallback came back, not a partly filled record.
    fallback.placement = "editor";
    // Each text holds a number out of range for its field: 2147483648 is one above the largest
    // 32-bit integer, 1e39 is above the float limit of about 3.4e38, and 1e400 does not even fit a
    // double. One bad element in levels is enough to reject the record.
    for (const char* stored :
         {"{\"interCapping\":1e300}", "{\"interCapping\":-1e300}", "{\"interCapping\":2147483648}",
          "{\"interCapping\":-2147483649}", "{\"interCapping\":18446744073709551615}",
          "{\"interCapping\":1e400}", "{\"rewardRatio\":1e39}", "{\"rewardRatio\":-1e300}",
          "{\"levels\":[1,2,4294967296]}", "{\"levels\":[1e20]}"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("Settings", stored);
        engine::LogCapture log;
        EXPECT_EQ(PreferenceStoreExtension::GetValue("Settings", fallback).placement, "editor");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    using Counts = std::map<std::string, int>;
    PlayerPrefs::SetString("counts", "{\"a\":1,\"b\":-2}");
    EXPECT_EQ(PreferenceStoreExtension::GetValue("counts", Counts{}), (Counts{{"a", 1}, {"b", -2}}));
    PlayerPrefs::SetString("counts", "{\"a\":1,\"b\":1e300}");
    engine::LogCapture log;
    // The valid entry a is not kept either: one bad value replaces the whole map by the default.
    EXPECT_EQ(PreferenceStoreExtension::GetValue("counts", Counts{{"x", 9}}), (Counts{{"x", 9}}));
    EXPECT_EQ(log.Lines().size(), 1u);

    // The ends of each range still read.
    PlayerPrefs::SetString("Settings",
                           "{\"interCapping\":-2147483648,\"rewardRatio\":3.4e38,\"levels\":[2147483647,-7.9]}");
    const AdSettingsRecord edges = PreferenceStoreExtension::GetValue("Settings", fallback);
    EXPECT_EQ(edges.interCapping, INT32_MIN);
    EXPECT_EQ(edges.rewardRatio, 3.4e38f);
    // A fraction read into an integer is cut towards zero, so -7.9 gives -7.
    EXPECT_EQ(edges.levels, (std::vector<int>{INT32_MAX, -7}));
}

TEST_F(PreferenceStoreExtensionTest, UnreadableRecordsReadAsTheDefaultWithOneLogLine) {
    AdSettingsRecord fallback;
    fallback.placement = "editor";
    // Some of these are valid JSON of the wrong shape: an array or null where an object is needed,
    // or an object where levels expects an array.
    for (const char* stored : {"not json", "{\"interCapping\":\"many\"}", "[]", "null", "{\"levels\":{}}"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("Settings", stored);
        engine::LogCapture log;
        EXPECT_EQ(PreferenceStoreExtension::GetValue("Settings", fallback).placement, "editor");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    PlayerPrefs::DeleteKey("Settings");
    engine::LogCapture log;
    EXPECT_EQ(PreferenceStoreExtension::GetValue("Settings", fallback).placement, "editor");
    EXPECT_TRUE(log.Lines().empty());
}
