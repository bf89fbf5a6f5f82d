// The mixer channels the game's sounds are routed to. The value names are part of saved keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace KeloExtension::Audio {

enum class AudioMixerGroupType : int32_t { Master = 0, BgMusic = 1, SFX = 2 };

inline auto EnumNames(AudioMixerGroupType) {
    using E = AudioMixerGroupType;
    return std::array<std::pair<const char*, E>, 3>{{{"Master", E::Master}, {"BgMusic", E::BgMusic}, {"SFX", E::SFX}}};
}

inline constexpr int AudioMixerGroupTypeCount = 3;

// "Master", "BgMusic", "SFX"; a value outside the enumeration reads as its number.
inline std::string AudioMixerGroupTypeName(AudioMixerGroupType type) {
    switch (type) {
    case AudioMixerGroupType::Master: return "Master";
    case AudioMixerGroupType::BgMusic: return "BgMusic";
    case AudioMixerGroupType::SFX: return "SFX";
    }
    return std::to_string(static_cast<int32_t>(type));
}

} // namespace KeloExtension::Audio
