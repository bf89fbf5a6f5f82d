// Where the catalogue records keep their saved state (unlocked and owned flags, the item in use,
// the selected world, inventory quantities). One narrow door onto the preference store, so the
// records need not know how it is kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class DataPrefs {
public:
    // True exactly when the stored integer is 1; `defaultValue` when the key is missing.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
};
