/*
 * Translates richer values to and from the integers, floats and strings that `PlayerPrefs` holds.
 * Each setter has a getter that undoes its encoding and takes the value to return when nothing
 * usable is stored. Text that is present but does not decode goes through `ReportUnreadable`
 * before the default is returned, whereas an absent value gives the default silently.
 */
#include "extension/PreferenceStoreExtension.h"

#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/ColorExtension.h"
#include "extension/JsonDateTime.h"

#include <string>

namespace KeloExtension {

using engine::PlayerPrefs;

void PreferenceStoreExtension::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PreferenceStoreExtension::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same 1/0 form, so a missing key gives it back unchanged; a stored 2
    // reads as false even when the default is true.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PreferenceStoreExtension::SetDateTime(std::string_view key, const engine::DateTime& value) {
    PlayerPrefs::SetString(key, JsonDateTime(value).ToJson());
}

engine::DateTime PreferenceStoreExtension::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    // Missing and empty text look the same here, and neither is logged.
    if (text.empty()) return defaultValue;
    std::string error;
    const std::optional<JsonDateTime> record = JsonDateTime::FromJson(text, &error);
    if (!record) {
        ReportUnreadable(key, "date-time", error);
        return defaultValue;
    }
    // Well-formed JSON can still carry a number that is no valid date-time, hence this second
    // check.
    const std::optional<engine::DateTime> value = engine::DateTime::TryFromBinary(record->value);
    if (!value) {
        ReportUnreadable(key, "date-time", "the packed value " + std::to_string(record->value) + " is out of range");
        return defaultValue;
    }
    return *value;
}

// Read such a key back with `GetDateTimeText`: `SetDateTime` also writes a string, but as JSON.
void PreferenceStoreExtension::SetDateTimeText(std::string_view key, const engine::DateTime& value) {
    PlayerPrefs::SetString(key, value.ToRoundTripString());
}

engine::DateTime PreferenceStoreExtension::GetDateTimeText(std::string_view key,
                                                           const engine::DateTime& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    const std::optional<engine::DateTime> value = engine::DateTime::ParseRoundTrip(text);
    if (!value) {
        ReportUnreadable(key, "date-time text", "\"" + text + "\" is not an ISO 8601 date-time");
        return defaultValue;
    }
    return *value;
}

// Key "pos" becomes "pos_x", "pos_y" and "pos_z"; nothing is stored under "pos" itself, so looking
// up the bare key does not show whether a vector was saved.
void PreferenceStoreExtension::SetVector3(std::string_view key, const engine::Vector3& value) {
    const std::string base(key);
    PlayerPrefs::SetFloat(base + "_x", value.x);
    PlayerPrefs::SetFloat(base + "_y", value.y);
    PlayerPrefs::SetFloat(base + "_z", value.z);
}

engine::Vector3 PreferenceStoreExtension::GetVector3(std::string_view key, const engine::Vector3& defaultValue) {
    const std::string base(key);
    // With only "pos_y" saved as 2 and a default of (1, 1, 1), the result is (1, 2, 1).
    return {PlayerPrefs::GetFloat(base + "_x", defaultValue.x), PlayerPrefs::GetFloat(base + "_y", defaultValue.y),
            PlayerPrefs::GetFloat(base + "_z", defaultValue.z)};
}

void PreferenceStoreExtension::SetColor(std::string_view key, const engine::Color& value) {
    PlayerPrefs::SetString(key, ColorExtension::ToHexaCode(value));
}

engine::Color PreferenceStoreExtension::GetColor(std::string_view key, const engine::Color& defaultValue) {
    // Tests for the key rather than for empty text, so a saved empty string goes on to `TryParse`,
    // unlike in the date-time getters.
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = PlayerPrefs::GetString(key, "");
    const std::optional<engine::Color> color = ColorExtension::TryParse(text);
    if (!color) {
        ReportUnreadable(key, "colour", "\"" + text + "\" is not a colour code");
        return defaultValue;
    }
    return *color;
}

// Only logs: the caller returns the default itself, and the stored text stays, so later reads
// report it again until it is overwritten.
void PreferenceStoreExtension::ReportUnreadable(std::string_view key, std::string_view kind, std::string_view reason) {
    engine::Log::Warning("Saved " + std::string(kind) + " \"" + std::string(key) + "\" cannot be read (" +
                         std::string(reason) + "); using the default");
}

} // namespace KeloExtension
