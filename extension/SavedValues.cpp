/*
 * Stores integers and floats by key in one map shared by all four accessors, which an engine reset
 * empties.
 */
#include "extension/SavedValues.h"

#include "engine/core/EngineReset.h"

#include <map>
#include <string>
#include <variant>

namespace KeloExtension::SavedValues {
namespace {

// Held in memory until the engine's preference store is in place.
std::map<std::string, std::variant<int32_t, float>, std::less<>>& Values() {
    // Built on first use and never deleted, so the pointer held by the reset hook stays valid; a
    // reset clears the entries, not the map.
    static auto* values = [] {
        auto* created = new std::map<std::string, std::variant<int32_t, float>, std::less<>>();
        engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *values;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    auto it = Values().find(key);
    // A value of the other type counts as missing: after `SetInt("a", 1)`, `GetFloat("a", 0.5f)`
    // gives 0.5.
    if (it == Values().end() || !std::holds_alternative<T>(it->second)) return defaultValue;
    return std::get<T>(it->second);
}

} // namespace

int32_t GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
void SetInt(std::string_view key, int32_t value) { Values()[std::string(key)] = value; }
float GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void SetFloat(std::string_view key, float value) { Values()[std::string(key)] = value; }

} // namespace KeloExtension::SavedValues
