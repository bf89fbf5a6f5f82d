// Records saved as JSON in the preference store: the definitions of
// `PreferenceStoreExtension::SetValue` and `GetValue`.
#pragma once

#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"

#include <nlohmann/json.hpp>

namespace KeloExtension {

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
    try {
        return nlohmann::json::parse(text).template get<T>();
    } catch (const nlohmann::json::exception& e) {
        ReportUnreadable(key, "record", e.what());
        return defaultValue;
    }
}

} // namespace KeloExtension
