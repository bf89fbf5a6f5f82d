/*
 * Plays sounds for a component through voices that the audio system owns. The source holds its
 * settings and the ids of one main voice and its one-shots, with id 0 meaning no main voice;
 * PushSettings copies the settings to those voices after a change. While the source is tracked,
 * the system calls RefreshSpatialGain, which forgets ended voices, updates the distance gain and
 * untracks the source once nothing is left.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// Voice ids, pause state and pending start are left at their defaults: with shared ids, stopping
// one copy would silence the other. A new setting has to be added to this list to be copied.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop),
      mute(other.mute), playOnAwake(other.playOnAwake), group(other.group), spatialBlend(other.spatialBlend), rolloff(other.rolloff),
      minDistance(other.minDistance), maxDistance(other.maxDistance) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Assigning the clip already held does not interrupt it.
    if (value == clip) return;
    AudioSystem::Get().StopVoice(voice);
    voice = 0;
    paused = false;
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float value) {
    pitch = std::clamp(value, 0.01f, 3.0f);
    PushSettings();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    PushSettings();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    PushSettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value) {
    group = std::move(value);
    PushSettings();
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(value, 0.0f, 1.0f);
    RefreshSpatialGain();
}

float AudioSource::Time() const {
    if (auto position = AudioSystem::Get().VoicePosition(voice)) return static_cast<float>(*position);
    return pendingStart;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (AudioSystem::Get().VoicePosition(voice)) AudioSystem::Get().SeekVoice(voice, seconds);
    else pendingStart = seconds;
}

// Builds the complete settings for one voice. Muting sets volume to zero and leaves the voice
// running, so its position keeps moving. A source volume of 0.5 with a one-shot scale of 0.5 gives
// 0.25.
AudioSystem::VoiceSettings AudioSource::Settings(float volumeScale) const {
    AudioSystem::VoiceSettings s;
    // Content sets the fields directly, so they are kept in range here too.
    s.volume = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * volumeScale;
    s.pitch = std::clamp(pitch, 0.01f, 3.0f);
    s.loop = loop;
    s.paused = paused;
    s.group = group;
    s.spatialGain = spatialGain;
    return s;
}

void AudioSource::PushSettings() {
    AudioSystem& audio = AudioSystem::Get();
    if (voice) audio.UpdateVoice(voice, Settings());
    for (const OneShot& o : oneShots) {
        AudioSystem::VoiceSettings s = Settings(o.scale);
        // One-shots play once even when the source itself loops.
        s.loop = false;
        audio.UpdateVoice(o.id, s);
    }
}

void AudioSource::Play() {
    AudioSystem& audio = AudioSystem::Get();
    // The old voice ends before the checks below, so Play on a disabled source or one without a
    // clip still stops what it was playing.
    audio.StopVoice(voice);
    voice = 0;
    paused = false;
    if (!clip || !IsActiveAndEnabled()) return;
    RefreshSpatialGain();
    voice = audio.StartVoice(clip, Settings(), pendingStart);
    // The stored start time serves one Play; the next starts from the beginning.
    pendingStart = 0;
    // Tracking comes after the refresh above, which untracks a source that has no voices yet.
    audio.Track(this);
    PushSettings(); // one-shots resume with the source
}

void AudioSource::Stop() {
    AudioSystem& audio = AudioSystem::Get();
    audio.StopVoice(voice);
    voice = 0;
    for (const OneShot& o : oneShots) audio.StopVoice(o.id);
    oneShots.clear();
    paused = false;
    pendingStart = 0;
    // The system keeps raw pointers to tracked sources, so a source must leave its list before it
    // is destroyed; disabling and destroying both come through here.
    audio.Untrack(this);
}

void AudioSource::Pause() {
    if (!AnyVoice()) return;
    paused = true;
    PushSettings();
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    PushSettings();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    AudioSystem& audio = AudioSystem::Get();
    RefreshSpatialGain();
    AudioSystem::VoiceSettings s = Settings(std::max(0.0f, volumeScale));
    s.loop = false;
    s.paused = false;
    // The scale is kept with the id so later pushes can reapply it: at scale 0.8, raising the
    // source volume from 0.5 to 1 moves the one-shot from 0.4 to 0.8.
    if (const uint64_t id = audio.StartVoice(oneShot, s)) oneShots.push_back({id, std::max(0.0f, volumeScale)});
    audio.Track(this);
}

bool AudioSource::AnyVoice() const {
    const AudioSystem& audio = AudioSystem::Get();
    if (audio.VoicePosition(voice)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [&](const OneShot& o) { return audio.VoicePosition(o.id).has_value(); });
}

bool AudioSource::IsPlaying() const { return !paused && AnyVoice(); }

float AudioSource::Attenuation(float distance) const {
    // A minimum below 1 m would silence a sound right next to the listener.
    const float lo = std::max(minDistance, 1.0f);
    const float hi = std::max(maxDistance, lo);
    // Inside the minimum distance the result is 1, and beyond the maximum it stops changing. With
    // limits 1 and 500, logarithmic rolloff at 4 gives 0.25; with limits 1 and 11, linear rolloff
    // at 6 gives 0.5.
    const float d = std::clamp(distance, lo, hi);
    if (rolloff == AudioRolloffMode::Logarithmic) return lo / d;
    return hi > lo ? 1.0f - (d - lo) / (hi - lo) : 1.0f;
}

void AudioSource::RefreshSpatialGain() {
    AudioSystem& audio = AudioSystem::Get();
    std::erase_if(oneShots, [&](const OneShot& o) { return !audio.VoicePosition(o.id); });
    if (!audio.VoicePosition(voice)) voice = 0;
    float gain = 1.0f;
    if (spatialBlend > 0) {
        AudioListener* listener = audio.Listener();
        // Without a listener the distance counts as zero, so the sound plays unattenuated.
        const float distance = listener ? math::Magnitude(transform().Position() - listener->transform().Position()) : 0.0f;
        // Blends the plain and positioned levels: a blend of 0.5 with an attenuation of 0.2 gives
        // 0.5 + 0.1 = 0.6.
        gain = (1.0f - spatialBlend) + spatialBlend * Attenuation(distance);
    }
    const bool changed = gain != spatialGain;
    spatialGain = gain;
    // Pushing only on a change spares the mixer's lock while nothing moves.
    if (changed) PushSettings();
    if (!voice && oneShots.empty()) audio.Untrack(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
