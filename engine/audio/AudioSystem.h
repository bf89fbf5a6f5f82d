// Plays sounds: the voices started by audio sources, mixed on SDL's audio device by our own
// callback through the master bus (headroom and a limiter, so nothing clips), or, when no device
// is open (headless runs, tests), advanced silently by the frame's real time so that playback
// positions and the end of a clip behave the same; a headless run may still mix each frame's
// share of sound, unheard, to measure its levels. Sources see a
// snapshot of their voices taken at the start of each frame. While the application is paused
// (in the background) nothing plays or advances; voices on a held mixer group (paused, or following
// a stopped game clock) keep their place until it lets them go. Starting and ending voices
// allocates nothing once the lists have grown to the most voices heard at once.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/MasterBus.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public FrameSystem {
public:
    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        std::shared_ptr<AudioMixerGroup> group;
        float spatialGain = 1;
    };

    static AudioSystem& Get();

    // Opens the default output device (48 kHz stereo). False, with one log line, when there is no
    // device; playback then stays silent.
    bool OpenDevice();
    void CloseDevice();
    bool DeviceOpen() const { return device != 0; }
    int OutputRate() const { return outputRate; }

    uint64_t StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds = 0);
    void StopVoice(uint64_t id);
    void UpdateVoice(uint64_t id, const VoiceSettings& settings);
    void SeekVoice(uint64_t id, double seconds);
    // Seconds into the clip as of this frame; empty once the voice has ended or been stopped.
    std::optional<double> VoicePosition(uint64_t id) const;
    int ActiveVoiceCount() const;

    // Mixes `frames` stereo frames into `out` (overwriting it), through the master bus, and
    // advances every voice. Called by the device's callback; a test may call it to hear what
    // would be played.
    void Mix(float* out, int frames);

    void SetMasterBus(const MasterBusSettings& settings);
    MasterBusSettings MasterBusNow() const;
    // The levels the master bus has heard since the engine started.
    MasterBus::Levels MixLevels() const;
    // With no device, mix each frame's time of sound all the same (and throw it away), so that
    // the levels are known; off by default.
    void MixWithoutDevice(bool value) { mixWithoutDevice = value; }

    // Sources ask for their spatial gain to be kept up to date while they play.
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    AudioListener* Listener() const { return listeners.empty() ? nullptr : listeners.back(); }

    int Order() const override { return -900; }
    const char* ProfileName() const override { return "Audio"; }
    void BeginFrame() override;
    void EndOfFrame() override;
    void OnApplicationPause(bool paused) override;
    bool ApplicationPaused() const { return applicationPaused.load(std::memory_order_relaxed); }
    void OnQuit() override;
    void Reset() override;

private:
    AudioSystem() = default;

    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // in clip sample frames
        VoiceSettings settings;
        bool finished = false;
    };
    void Advance(Voice& v, double frames);
    void MixLocked(float* out, int frames, bool timeStopped);
    // Called by the device code with the rate the device took, `mutex` held.
    void SetOutputRateLocked(int rate);
    bool Holds(const Voice& v, bool timeStopped) const;
    // The device's own pause (the sound card stops asking for samples); none without a device.
    void PauseDevice(bool paused);
    using Snapshot = std::vector<std::pair<uint64_t, double>>; // by id, ascending
    Snapshot::iterator FindInSnapshot(uint64_t id);
    Snapshot::const_iterator FindInSnapshot(uint64_t id) const;

    mutable std::mutex mutex; // guards `voices` against the mixing thread
    std::vector<Voice> voices;
    Snapshot snapshot; // seconds into each voice's clip, main thread only
    std::atomic<bool> applicationPaused{false};
    std::atomic<bool> timeStopped{false}; // the game's time scale is 0, as of the frame's start
    uint64_t nextId = 1;
    uint32_t device = 0;
    int outputRate = 48000;
    MasterBus bus; // guarded by `mutex`
    bool mixWithoutDevice = false;
    double unmixedFrames = 0; // the part of a frame left over when mixing without a device
    std::vector<float> scratch; // where sound mixed without a device goes
    std::vector<AudioSource*> tracked;
    std::vector<AudioSource*> refreshing; // a copy of `tracked` kept between frames
    std::vector<AudioListener*> listeners;
};

} // namespace engine
