#include "extension/audio/AudioUltilities.h"

#include <cmath>

namespace KeloExtension::Audio {

std::string AudioUltilities::GetMixerGroupName(AudioMixerGroupType type) {
    switch (type) {
    case AudioMixerGroupType::Master: return "Master";
    case AudioMixerGroupType::BgMusic: return "BgMusic";
    default: return "Sfx";
    }
}

std::string AudioUltilities::GetVolumnParamName(AudioMixerGroupType type) {
    switch (type) {
    case AudioMixerGroupType::Master: return "MasterVolume";
    case AudioMixerGroupType::BgMusic: return "BgMusicVolume";
    default: return "SfxVolume";
    }
}

float AudioUltilities::GetDbValue(float value) {
    // A negative level (bad data) would have no logarithm; it is as silent as 0.
    const double level = std::max(0.0, double(value)) + 0.000001;
    return static_cast<float>(20.0 * std::log10(level));
}

} // namespace KeloExtension::Audio
