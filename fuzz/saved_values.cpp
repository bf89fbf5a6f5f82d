// Seeds: tests/fixtures/saves/*.json tests/fixtures/saves/*.txt
//
// A stored text read through every encoding the game layers on the store: each read gives a value
// or the caller's default (with a log line); a value read saves and reads back as itself.
#include "FuzzSupport.h"

#include "engine/services/PlayerPrefs.h"
#include "extension/ColorExtension.h"
#include "extension/JsonDateTime.h"
#include "extension/PreferenceStoreExtension.h"
#include "extension/PreferenceStoreJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using KeloExtension::PreferenceStoreExtension;

// Every kind of field a saved record may have.
struct Inner {
    int32_t count = 0;
    std::string name;
    bool operator==(const Inner&) const = default;
};
// A field takes part in saving through this list.
KELO_SAVED_RECORD(Inner, count, name)

struct Record {
    int32_t whole = 1;
    int64_t wide = 2;
    uint8_t small = 3;
    float ratio = 0.5f;
    double precise = 0.25;
    bool flag = false;
    std::string text = "default";
    std::vector<int32_t> levels;
    std::vector<std::string> names;
    std::vector<Inner> inners;
    Inner inner;
    KeloExtension::JsonDateTime when;
    // Written out by hand because the date is compared through its inner value. A new field must
    // be added here as well as to the saved list below, or the round trip would not check it.
    bool operator==(const Record& other) const {
        return whole == other.whole && wide == other.wide && small == other.small && ratio == other.ratio &&
               precise == other.precise && flag == other.flag && text == other.text && levels == other.levels &&
               names == other.names && inners == other.inners && inner == other.inner &&
               when.value == other.when.value;
    }
};
KELO_SAVED_RECORD(Record, whole, wide, small, ratio, precise, flag, text, levels, names, inners, inner, when)

bool SameInstant(const DateTime& a, const DateTime& b) {
    // The kind counts too: equal ticks in local and universal time are different values.
    return a.TicksCount() == b.TicksCount() && a.Kind() == b.Kind();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Must come before the first store write, because its constructor resets the engine; its
    // destructor resets it again on every normal return.
    fuzzsupport::FreshEngine fresh;
    // The input has no terminating zero and may hold zero bytes, so the length is given
    // explicitly.
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerPrefs::SetString("stored", text);
    const DateTime fallback = DateTime::FromDate(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Local);

    const DateTime packed = PreferenceStoreExtension::GetDateTime("stored", fallback);
    // Each section overwrites "again" with its own encoding and leaves "stored" alone, so every
    // reader below starts from the same raw input.
    PreferenceStoreExtension::SetDateTime("again", packed);
    if (!SameInstant(PreferenceStoreExtension::GetDateTime("again", fallback), packed)) std::abort();

    const DateTime written = PreferenceStoreExtension::GetDateTimeText("stored", fallback);
    PreferenceStoreExtension::SetDateTimeText("again", written);
    // Only the instant is compared here, in universal time, so a change of kind alone does not
    // stop the run.
    if (PreferenceStoreExtension::GetDateTimeText("again", fallback).ToUniversalTime().TicksCount() !=
        written.ToUniversalTime().TicksCount())
        std::abort();

    const engine::Color colour = PreferenceStoreExtension::GetColor("stored", engine::Color::Magenta());
    PreferenceStoreExtension::SetColor("again", colour);
    // This default differs from the one above: if "stored" fell back to magenta and the read-back
    // failed, clear would come back and stop the run.
    if (!(PreferenceStoreExtension::GetColor("again", engine::Color::Clear()) == colour)) std::abort();

    const Record record = PreferenceStoreExtension::GetValue("stored", Record{});
    PreferenceStoreExtension::SetValue("again", record);
    Record other;
    // Makes this default unequal to the plain record used above, whose value here is 1. If both
    // reads fell back, -1 against 1 would show it.
    other.whole = -1;
    if (!(PreferenceStoreExtension::GetValue("again", other) == record)) std::abort();

    (void)PreferenceStoreExtension::GetBool("stored", true);
    (void)PreferenceStoreExtension::GetValue("stored", std::vector<int32_t>{});
    (void)PreferenceStoreExtension::GetValue("stored", std::map<std::string, int32_t>{});
    // The three reads just above have no result to compare; they only have to return.
    return 0;
}
