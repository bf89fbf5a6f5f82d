// A component that plays a clip: play, stop, pause, one-shots on top of it, looping, volume,
// pitch, routing to a mixer group, and positioned (3D) attenuation toward the audio listener.
// Playback does not follow the game's time scale, unless the source is routed to a mixer group that
// holds its voices while the game's clock stands still. Disabling the component or its object stops it;
// with `playOnAwake` set, enabling it starts its clip.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

#include <array>
#include <utility>
#include <memory>
#include <vector>

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

inline auto EnumNames(AudioRolloffMode) {
    using E = AudioRolloffMode;
    return std::array<std::pair<const char*, E>, 3>{{{"Logarithmic", E::Logarithmic}, {"Linear", E::Linear}, {"Custom", E::Custom}}};
}

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy has the same settings and plays nothing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);   // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);    // clamped to 0.01..3
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value);

    // 0 plain, 1 fully positioned.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    AudioRolloffMode RolloffMode() const { return rolloff; }
    void SetRolloffMode(AudioRolloffMode value) { rolloff = value; }
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = std::max(0.0f, value); }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = std::max(0.0f, value); }

    // Playback position of the clip in seconds; 0 when not playing. Setting it while stopped makes
    // the next `Play` start there.
    float Time() const;
    void SetTime(float seconds);

    // Starts the clip from the beginning (or the time set while stopped), replacing what played.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Plays `oneShot` once on top of whatever plays, at `volumeScale` times the source volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // The clip or a one-shot is playing (not paused).
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

    // The attenuation of a positioned source at `distance` from the listener, 0..1.
    float Attenuation(float distance) const;
    // Called by the audio system while the source plays.
    void RefreshSpatialGain();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(FieldList& f) {
        f.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume).Range(0, 1)
            .field("pitch", &AudioSource::pitch).Range(-3, 3)
            .field("loop", &AudioSource::loop)
            .field("mute", &AudioSource::mute)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("spatialBlend", &AudioSource::spatialBlend).Range(0, 1)
            .field("rolloffMode", &AudioSource::rolloff)
            .field("minDistance", &AudioSource::minDistance).Range(0, engine::math::WorldExtent)
            .field("maxDistance", &AudioSource::maxDistance).Range(0, engine::math::WorldExtent);
    }

private:
    AudioSystem::VoiceSettings Settings(float volumeScale = 1.0f) const;
    void PushSettings();
    bool AnyVoice() const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false, paused = false, playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> group;
    float spatialBlend = 0;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float minDistance = 1, maxDistance = 500;
    float spatialGain = 1;
    float pendingStart = 0;
    uint64_t voice = 0;
    struct OneShot {
        uint64_t id;
        float scale;
    };
    std::vector<OneShot> oneShots;
};

ENGINE_SERIALIZABLE(AudioSource);

} // namespace engine
