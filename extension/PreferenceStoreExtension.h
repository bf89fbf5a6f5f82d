// The encodings the game layers on the preference store: booleans as 1/0, date-times as the JSON
// of `JsonDateTime`, vectors as three floats under "_x", "_y" and "_z", colours as "#RRGGBBAA",
// whole records as JSON. A stored text that does not decode reads as the caller's default and
// writes one log line naming the key.
// `SetValue`/`GetValue` are defined in extension/PreferenceStoreJson.h, which brings in the JSON
// library; include that header where records are saved.
#pragma once

#include "engine/math/Math.h"
#include "engine/services/DateTime.h"

#include <string_view>

namespace KeloExtension {

class PreferenceStoreExtension {
public:
    static void SetBool(std::string_view key, bool value);
    // True exactly when the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue);

    static void SetDateTime(std::string_view key, const engine::DateTime& value);
    static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue);

    // The date-time as text (ISO 8601 with the local offset, seven fractional digits), the form
    // the limited inventories keep their refill count-down start in.
    static void SetDateTimeText(std::string_view key, const engine::DateTime& value);
    static engine::DateTime GetDateTimeText(std::string_view key, const engine::DateTime& defaultValue);

    static void SetVector3(std::string_view key, const engine::Vector3& value);
    // Each component falls back to its own default.
    static engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultValue);

    static void SetColor(std::string_view key, const engine::Color& value);
    static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);

    // A record with public fields mapped by name (declared with `KELO_SAVED_RECORD`, which reads
    // numbers with range checks); members missing from the stored text keep the values of a
    // default-constructed `T`.
    template <class T>
    static void SetValue(std::string_view key, const T& value);
    template <class T>
    static T GetValue(std::string_view key, const T& defaultValue);

    // The one log line for a stored text that does not decode.
    static void ReportUnreadable(std::string_view key, std::string_view kind, std::string_view reason);
};

} // namespace KeloExtension
