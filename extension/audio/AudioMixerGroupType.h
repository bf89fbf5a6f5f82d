// The mixer channels the game's sounds are routed to. The value names are part of saved keys.
#pragma once

#include <cstdint>
#include <string>

namespace KeloExtension::Audio {

enum class AudioMixerGroupType : int32_t { Master = 0, BgMusic = 1, SFX = 2 };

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
