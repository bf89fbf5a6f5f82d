/*
 * Keeps the audio switches and volumes in the saved preferences, with in-memory defaults for
 * channels that have no saved level. Setters write the preference first and raise the event after,
 * so a listener that reads back gets the new value. Defaults are filled lazily, on the first
 * volume read or default change.
 */
#include "extension/audio/KeloAudioSettings.h"

#include "engine/core/EngineReset.h"
#include "engine/services/PlayerPrefs.h"

#include <string>

namespace KeloExtension::Audio {
namespace {

std::string OnKey(AudioMixerGroupType type) { return "is_audio_on_" + AudioMixerGroupTypeName(type); }
std::string VolumeKey(AudioMixerGroupType type) { return "audio_volumn_" + AudioMixerGroupTypeName(type); }

size_t Index(AudioMixerGroupType type) { return static_cast<size_t>(static_cast<int32_t>(type)); }

} // namespace

std::vector<float>& KeloAudioSettings::defaultVolums() {
    // The vector is created once and a reset clears it without freeing it, so this pointer stays
    // valid and `InitDefault` refills the empty vector later.
    static auto* volumes = [] {
        auto* created = new std::vector<float>();
        engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *volumes;
}

void KeloAudioSettings::InitDefault() {
    auto& defaults = defaultVolums();
    if (!defaults.empty()) return;
    defaults.assign(AudioMixerGroupTypeCount, 1.0f);
}

void KeloAudioSettings::SetDefault(AudioMixerGroupType type, float value) {
    InitDefault();
    auto& defaults = defaultVolums();
    // A channel value outside the enumeration gets room rather than a write past the end.
    if (Index(type) >= defaults.size()) defaults.resize(Index(type) + 1, 1.0f);
    defaults[Index(type)] = value;
}

float KeloAudioSettings::GetDefault(AudioMixerGroupType type) {
    const auto& defaults = defaultVolums();
    return Index(type) < defaults.size() ? defaults[Index(type)] : 1.0f;
}

// Only a stored 1 counts as on; a channel never saved reads as 1.
bool KeloAudioSettings::IsOn(AudioMixerGroupType type) { return engine::PlayerPrefs::GetInt(OnKey(type), 1) == 1; }

void KeloAudioSettings::SetOn(AudioMixerGroupType type, bool value) {
    engine::PlayerPrefs::SetInt(OnKey(type), value ? 1 : 0);
    OnChangeAudioState.Invoke(type);
}

void KeloAudioSettings::Toggle(AudioMixerGroupType type) { SetOn(type, !IsOn(type)); }

float KeloAudioSettings::GetVolumn(AudioMixerGroupType type) {
    // Checked before the level is read, so switching off loses nothing: a saved 0.4 reads as 0
    // while off and as 0.4 once on again.
    if (!IsOn(type)) return 0.0f;
    InitDefault();
    return engine::PlayerPrefs::GetFloat(VolumeKey(type), GetDefault(type));
}

void KeloAudioSettings::SetVolumn(AudioMixerGroupType type, float value) {
    engine::PlayerPrefs::SetFloat(VolumeKey(type), value);
    OnChangeAudioVolumn.Invoke(type);
}

} // namespace KeloExtension::Audio
