// Reads a JSON array of records by wrapping it in a one-member object {"array": [...]}.
#pragma once

#include "engine/core/Log.h"
#include "extension/PreferenceStoreJson.h"

#include <nlohmann/json.hpp>

#include <string>
#include "engine/core/JsonLimits.h"

#include <string_view>
#include <vector>

class JsonHelper {
public:
    // Empty, with one log line, when the text is not an array of `T`.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        if (const std::string bad = engine::JsonLimits::Saved.Check(json); !bad.empty()) {
            engine::Log::Warning("JSON array cannot be read (" + bad + ")");
            return {};
        }
        try {
            const nlohmann::json wrapper = nlohmann::json::parse("{\"array\":" + std::string(json) + "}");
            std::vector<T> items;
            KeloExtension::ReadSaved(wrapper.at("array"), items);
            return items;
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning(std::string("JSON array cannot be read (") + e.what() + ")");
            return {};
        }
    }
};
