// Mixer names by channel, and the level-to-decibel conversion used for every mixer write.
#pragma once

#include "extension/audio/AudioMixerGroupType.h"

#include <string>

namespace KeloExtension::Audio {

class AudioUltilities {
public:
    // "Master", "BgMusic", "Sfx" (any other value: "Sfx").
    static std::string GetMixerGroupName(AudioMixerGroupType type);
    // "MasterVolume", "BgMusicVolume", "SfxVolume" (any other value: "SfxVolume").
    static std::string GetVolumnParamName(AudioMixerGroupType type);
    // 20 × log10(value + 0.000001): 1 gives about 0 dB, 0 gives -120 dB.
    static float GetDbValue(float value);
};

} // namespace KeloExtension::Audio
