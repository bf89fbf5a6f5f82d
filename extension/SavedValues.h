// The in-house library's access to the saved preference values, in one place.
#pragma once

#include <cstdint>
#include <string_view>

namespace KeloExtension::SavedValues {

int32_t GetInt(std::string_view key, int32_t defaultValue);
void SetInt(std::string_view key, int32_t value);
float GetFloat(std::string_view key, float defaultValue);
void SetFloat(std::string_view key, float value);

} // namespace KeloExtension::SavedValues
