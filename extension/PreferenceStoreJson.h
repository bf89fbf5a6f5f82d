// Records saved as JSON in the preference store: the definitions of
// `PreferenceStoreExtension::SetValue` and `GetValue`, and `KELO_SAVED_RECORD`, which declares a
// record's fields by name for them.
#pragma once

#include "engine/core/JsonLimits.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace KeloExtension {

namespace SavedJsonDetail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

[[noreturn]] inline void RefuseNumber(const nlohmann::json& json, const char* type) {
    throw nlohmann::json::out_of_range::create(406, "number " + json.dump() + " does not fit in " + type, &json);
}
} // namespace SavedJsonDetail

// Reads a saved JSON value into `out`. A number that `out`'s type cannot hold is refused with the
// library's out_of_range error, where the library's own conversion would be undefined behaviour
// (or wrap); a fraction read into an integer is truncated, as the library does. Lists and maps
// by name are read item by item; strings and records go through the library (records through their from_json).
template <class T>
void ReadSaved(const nlohmann::json& json, T& out) {
    using SavedJsonDetail::RefuseNumber;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (json.is_number_unsigned()) {
            const uint64_t value = json.get<uint64_t>();
            if (!std::in_range<T>(value)) RefuseNumber(json, "an integer field");
            out = static_cast<T>(value);
        } else if (json.is_number_integer()) {
            const int64_t value = json.get<int64_t>();
            if (!std::in_range<T>(value)) RefuseNumber(json, "an integer field");
            out = static_cast<T>(value);
        } else if (json.is_number_float()) {
            const double value = json.get<double>();
            // The bounds are exact doubles one past each end; NaN fails both.
            if (!(value > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
                  value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                RefuseNumber(json, "an integer field");
            out = static_cast<T>(value);
        } else {
            json.get_to(out);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            json.get_to(out);
            return;
        }
        const double value = json.get<double>();
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            RefuseNumber(json, "a floating-point field");
        out = static_cast<T>(value);
    } else if constexpr (SavedJsonDetail::IsVector<T>::value) {
        if (!json.is_array()) {
            json.get_to(out);  // the library's type error
            return;
        }
        T items;
        items.reserve(json.size());
        for (const nlohmann::json& item : json) {
            typename T::value_type read{};
            ReadSaved(item, read);
            items.push_back(std::move(read));
        }
        out = std::move(items);
    } else if constexpr (SavedJsonDetail::IsStringMap<T>::value) {
        if (!json.is_object()) {
            json.get_to(out);  // the library's type error
            return;
        }
        T items;
        for (const auto& [name, item] : json.items()) ReadSaved(item, items[name]);
        out = std::move(items);
    } else {
        json.get_to(out);
    }
}

// One member of a saved record: `fallback` when the text does not have it.
template <class T>
void ReadSavedMember(const nlohmann::json& record, const char* name, T& field, const T& fallback) {
    if (!record.is_object())
        throw nlohmann::json::type_error::create(302, std::string("type must be object, but is ") + record.type_name(),
                                                 &record);
    const auto found = record.find(name);
    if (found == record.end()) field = fallback;
    else ReadSaved(*found, field);
}

template <class T>
void PreferenceStoreExtension::SetValue(std::string_view key, const T& value) {
    const nlohmann::json json = value;
    // Text that is not valid UTF-8 is saved with replacement characters rather than lost.
    engine::PlayerPrefs::SetString(key, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

template <class T>
T PreferenceStoreExtension::GetValue(std::string_view key, const T& defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    if (const std::string bad = engine::JsonLimits::Saved.Check(text); !bad.empty()) {
        ReportUnreadable(key, "record", bad);
        return defaultValue;
    }
    try {
        T value{};
        ReadSaved(nlohmann::json::parse(text), value);
        return value;
    } catch (const nlohmann::json::exception& e) {
        ReportUnreadable(key, "record", e.what());
        return defaultValue;
    }
}

} // namespace KeloExtension

// Declares a record saved as JSON with its public fields by name, at namespace scope beside it.
// Written as the JSON library writes; read with `ReadSaved`'s range checks, a member missing from
// the text keeping the value of a default-constructed record.
#define KELO_SAVED_RECORD(Type, ...)                                                                   \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
    }                                                                                                   \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {              \
        const Type nlohmann_json_default_obj{};                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KELO_SAVED_RECORD_MEMBER, __VA_ARGS__))                \
    }
#define KELO_SAVED_RECORD_MEMBER(field)                                                                \
    ::KeloExtension::ReadSavedMember(nlohmann_json_j, #field, nlohmann_json_t.field, nlohmann_json_default_obj.field);
