/*
 * Converts a date to and from a JSON object with one integer member. The library finds `to_json`
 * and `from_json` by argument-dependent lookup, so the two member functions work through them.
 * JSON failures while reading end as an empty result, with the reason in `error` when the caller
 * passed one.
 */
#include "extension/JsonDateTime.h"

#include "extension/PreferenceStoreJson.h"

#include <nlohmann/json.hpp>

namespace KeloExtension {

void to_json(nlohmann::json& json, const JsonDateTime& dateTime) { json = {{"value", dateTime.value}}; }

void from_json(const nlohmann::json& json, JsonDateTime& dateTime) {
    // Checked: 2^64 - 1 must not read as -1, nor a huge float as anything.
    ReadSavedMember(json, "value", dateTime.value, int64_t{0});
}

std::string JsonDateTime::ToJson() const { return nlohmann::json(*this).dump(); }

std::optional<JsonDateTime> JsonDateTime::FromJson(std::string_view text, std::string* error) {
    // Runs before the parser, so a text over the limits is never parsed.
    if (std::string bad = engine::JsonLimits::Saved.Check(text); !bad.empty()) {
        if (error != nullptr) *error = std::move(bad);
        return std::nullopt;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) throw nlohmann::json::type_error::create(302, "not a JSON object", &json);
        // An object without "value" passes and is left to `from_json`, while 1.5, "5" or null is
        // refused here. Unsigned numbers count as integers too, so the range check is also left to
        // `from_json`.
        if (json.contains("value") && !json.at("value").is_number_integer())
            throw nlohmann::json::type_error::create(302, "\"value\" is not an integer", &json);
        return json.get<JsonDateTime>();
    } catch (const nlohmann::json::exception& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

} // namespace KeloExtension
