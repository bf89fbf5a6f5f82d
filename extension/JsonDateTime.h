// A date-time as the game saves it: a record with one member, "value", the 64-bit packed form
// (see `engine::DateTime::ToBinary`), written as JSON text.
#pragma once

#include "engine/services/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KeloExtension {

struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(const engine::DateTime& dateTime) : value(dateTime.ToBinary()) {}
    // A packed value out of range converts to 0001-01-01 00:00.
    operator engine::DateTime() const { return engine::DateTime::FromBinary(value); }

    // {"value":<packed>}
    std::string ToJson() const;
    // Empty, with the reason in `error`, when the text is not such a record. A record without
    // "value" reads as 0 (0001-01-01 00:00), as the serialiser leaves missing members at their
    // defaults.
    static std::optional<JsonDateTime> FromJson(std::string_view text, std::string* error = nullptr);
};

void to_json(nlohmann::json& json, const JsonDateTime& dateTime);
void from_json(const nlohmann::json& json, JsonDateTime& dateTime);

} // namespace KeloExtension
