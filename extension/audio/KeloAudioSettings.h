// The player's per-channel audio switches and volumes, kept in the saved preference values under
// "is_audio_on_<channel>" (1/0, default 1) and "audio_volumn_<channel>" (0..1, default the
// channel's default volume). A switched-off channel keeps its saved volume and reads as 0.
#pragma once

#include "engine/core/Event.h"
#include "extension/audio/AudioMixerGroupType.h"

#include <vector>

namespace KeloExtension::Audio {

class KeloAudioSettings {
public:
    static bool IsOn(AudioMixerGroupType type);
    // Saves the switch, then raises `OnChangeAudioState`.
    static void SetOn(AudioMixerGroupType type, bool value);
    static void Toggle(AudioMixerGroupType type);
    // 0 when the channel is off, else the saved level (or the channel's default).
    static float GetVolumn(AudioMixerGroupType type);
    // Saves the level, then raises `OnChangeAudioVolumn`.
    static void SetVolumn(AudioMixerGroupType type, float value);
    static void SetDefault(AudioMixerGroupType type, float value);
    static float GetDefault(AudioMixerGroupType type);
    // Fills the defaults with 1.0 per channel, once.
    static void InitDefault();

    static inline engine::Event<AudioMixerGroupType> OnChangeAudioState;
    static inline engine::Event<AudioMixerGroupType> OnChangeAudioVolumn;

    // Indexed by channel value.
    static std::vector<float>& defaultVolums();
};

} // namespace KeloExtension::Audio
