/*
 * Stores each key's value in one process-wide map as either an integer or a string. Booleans are
 * kept as the integers 1 and 0, and a setter replaces the old value whatever its type.
 */
#include "game/data/DataPrefs.h"

#include "engine/core/EngineReset.h"

#include <map>
#include <variant>

// Kept in memory until the preference store is on the integration branch; the engine reset
// empties it as it will empty the store.
namespace {
using Value = std::variant<int32_t, std::string>;
// The transparent comparison lets lookups use a string view without building a string.
std::map<std::string, Value, std::less<>>& Values() {
    static std::map<std::string, Value, std::less<>> values;
    static const bool hooked = [] {
        // Registered once, on first use, however often the map is fetched.
        engine::AddResetHook([] { values.clear(); });
        return true;
    }();
    (void)hooked;
    return values;
}
} // namespace

bool DataPrefs::GetBool(std::string_view key, bool defaultValue) {
    auto it = Values().find(key);
    if (it == Values().end()) return defaultValue;
    auto* stored = std::get_if<int32_t>(&it->second);
    // The default covers a missing key only: a stored 2 or a stored string reads as false, even
    // when the default is true.
    return stored && *stored == 1;
}

void DataPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

int32_t DataPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    auto it = Values().find(key);
    if (it == Values().end()) return defaultValue;
    auto* stored = std::get_if<int32_t>(&it->second);
    // Unlike `GetBool`, a value of the other type gives the default here.
    return stored ? *stored : defaultValue;
}

void DataPrefs::SetInt(std::string_view key, int32_t value) { Values().insert_or_assign(std::string(key), value); }

std::string DataPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = Values().find(key);
    if (it == Values().end()) return std::string(defaultValue);
    auto* stored = std::get_if<std::string>(&it->second);
    return stored ? *stored : std::string(defaultValue);
}

void DataPrefs::SetString(std::string_view key, std::string_view value) {
    Values().insert_or_assign(std::string(key), std::string(value));
}
