/*
 * Mixes the playing voices into stereo sound and tells the main thread where each one stands.
 * StartVoice appends a voice, mixing moves it along, and BeginFrame erases it once Advance has
 * marked it finished. `voices` and `bus` are touched under `mutex`; `snapshot` takes no lock
 * because it belongs to the main thread, so asking for a position never waits for the mixer. Both
 * lists stay in ascending id order, and the binary search in FindInSnapshot depends on that.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

AudioSystem& AudioSystem::Get() {
    // Never destroyed: the mixing thread and late component destructors may still reach it.
    static AudioSystem* system = [] {
        auto* created = new AudioSystem();
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *system;
}

uint64_t AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                 double startSeconds) {
    // No voice gets id 0, since `nextId` starts at 1, so 0 can mean that nothing started. Refusing
    // an empty clip also keeps Advance from wrapping a loop by a length of zero.
    if (!clip || clip->SampleFrames() == 0) return 0;
    Voice v;
    v.id = nextId++;
    v.clip = std::move(clip);
    v.settings = settings;
    v.position = std::clamp(startSeconds * v.clip->Frequency(), 0.0, double(v.clip->SampleFrames()));
    // Lets VoicePosition answer before the next BeginFrame; without the entry a new voice would
    // look ended for the rest of this frame.
    snapshot.emplace_back(v.id, v.position / v.clip->Frequency()); // the newest id: still in order
    std::lock_guard lock(mutex);
    voices.push_back(std::move(v));
    return voices.back().id;
}

void AudioSystem::StopVoice(uint64_t id) {
    if (id == 0) return;
    if (auto it = FindInSnapshot(id); it != snapshot.end()) snapshot.erase(it);
    std::lock_guard lock(mutex);
    std::erase_if(voices, [&](const Voice& v) { return v.id == id; });
}

// Replaces all the settings at once, so the caller passes the unchanged ones too; the position
// stays.
void AudioSystem::UpdateVoice(uint64_t id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (v.id == id) v.settings = settings;
}

void AudioSystem::SeekVoice(uint64_t id, double seconds) {
    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (v.id == id && !v.finished) {
            v.position = std::clamp(seconds * v.clip->Frequency(), 0.0, double(v.clip->SampleFrames()));
            if (auto it = FindInSnapshot(id); it != snapshot.end()) it->second = v.position / v.clip->Frequency();
        }
}

AudioSystem::Snapshot::iterator AudioSystem::FindInSnapshot(uint64_t id) {
    auto it = std::lower_bound(snapshot.begin(), snapshot.end(), id,
                               [](const std::pair<uint64_t, double>& e, uint64_t key) { return e.first < key; });
    // lower_bound gives the first id not below the key: with 3, 7 and 9 held, a search for 8 lands
    // on 9, which must not pass for a match.
    return it != snapshot.end() && it->first == id ? it : snapshot.end();
}

AudioSystem::Snapshot::const_iterator AudioSystem::FindInSnapshot(uint64_t id) const {
    return const_cast<AudioSystem*>(this)->FindInSnapshot(id);
}

std::optional<double> AudioSystem::VoicePosition(uint64_t id) const {
    auto it = FindInSnapshot(id);
    if (it == snapshot.end()) return std::nullopt;
    return it->second;
}

int AudioSystem::ActiveVoiceCount() const { return static_cast<int>(snapshot.size()); }

void AudioSystem::Advance(Voice& v, double frames) {
    const double length = v.clip->SampleFrames();
    v.position += frames;
    if (v.position < length) return;
    if (v.settings.loop) {
        // fmod keeps the overshoot, so the loop stays in time: 998.5 plus 3 in a clip of 1000
        // frames becomes 1.5. It also copes with a step longer than the whole clip.
        v.position = std::fmod(v.position, length);
    } else {
        v.position = length;
        v.finished = true;
    }
}

// A finished voice counts as held, so nothing mixes it while it waits for BeginFrame to erase it.
bool AudioSystem::Holds(const Voice& v, bool stopped) const {
    return v.finished || v.settings.paused || (v.settings.group && v.settings.group->Holds(stopped));
}

void AudioSystem::Mix(float* out, int frames) {
    if (ApplicationPaused()) {
        std::fill(out, out + size_t(frames) * 2, 0.0f);
        return;
    }
    const bool stopped = timeStopped.load(std::memory_order_relaxed);
    std::lock_guard lock(mutex);
    // The mutex is not recursive, so BeginFrame, which already holds it, calls MixLocked and not
    // Mix.
    MixLocked(out, frames, stopped);
}

void AudioSystem::MixLocked(float* out, int frames, bool stopped) {
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    for (Voice& v : voices) {
        if (Holds(v, stopped)) continue;
        const AudioClip& clip = *v.clip;
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves on
        // by 0.91875.
        const double step = double(v.settings.pitch) * clip.Frequency() / outputRate;
        const float gain = v.settings.volume * v.settings.spatialGain *
                           (v.settings.group ? v.settings.group->EffectiveGain() : 1.0f);
        const std::vector<float>& s = clip.Samples();
        const int channels = clip.Channels();
        const int length = clip.SampleFrames();
        for (int f = 0; f < frames && !v.finished; ++f) {
            const int i0 = static_cast<int>(v.position);
            const float t = static_cast<float>(v.position - i0);
            int i1 = i0 + 1;
            // Past the last frame a loop blends towards frame 0, across the seam; a clip that ends
            // there repeats its last frame.
            if (i1 >= length) i1 = v.settings.loop ? 0 : i0;
            for (int c = 0; c < 2; ++c) {
                const int ch = channels == 1 ? 0 : c;
                const float a = s[size_t(i0) * channels + ch], b = s[size_t(i1) * channels + ch];
                out[size_t(f) * 2 + c] += gain * (a + (b - a) * t);
            }
            Advance(v, step);
        }
    }
    // Runs even with no voices, so that sound still in the look-ahead delay comes out.
    bus.Process(out, frames);
}

void AudioSystem::SetOutputRateLocked(int rate) {
    outputRate = rate;
    // The limiter's release is computed from the rate. Voices need no change, as their positions
    // count clip frames.
    bus.Configure(bus.Settings(), rate);
}

void AudioSystem::SetMasterBus(const MasterBusSettings& settings) {
    std::lock_guard lock(mutex);
    bus.Configure(settings, outputRate);
}

MasterBusSettings AudioSystem::MasterBusNow() const {
    std::lock_guard lock(mutex);
    return bus.Settings();
}

MasterBus::Levels AudioSystem::MixLevels() const {
    std::lock_guard lock(mutex);
    return bus.Heard();
}

void AudioSystem::BeginFrame() {
    const bool stopped = Time::TimeScale() <= 0;
    timeStopped.store(stopped, std::memory_order_relaxed);
    std::lock_guard lock(mutex);
    if (!device && !ApplicationPaused()) {
        // Unscaled, because a device would play in real time; a stopped game clock acts through
        // Holds instead.
        const double dt = Time::UnscaledDeltaTime();
        if (mixWithoutDevice) {
            unmixedFrames += dt * outputRate;
            const int frames = static_cast<int>(unmixedFrames);
            // Carries the fraction over: 801.6 frames mix as 801, and the 0.6 left turns the next
            // 801.6 into 802.
            unmixedFrames -= frames;
            if (scratch.size() < size_t(frames) * 2) scratch.resize(size_t(frames) * 2);
            if (frames > 0) MixLocked(scratch.data(), frames, stopped);
        } else {
            for (Voice& v : voices)
                if (!Holds(v, stopped)) Advance(v, dt * v.settings.pitch * v.clip->Frequency());
        }
    }
    // Must come before the snapshot, so that an ended voice reads as empty. Erasing here also
    // keeps the release of its clip off the mixing thread.
    std::erase_if(voices, [](const Voice& v) { return v.finished; });
    snapshot.clear(); // keeps its room
    for (const Voice& v : voices) snapshot.emplace_back(v.id, v.position / v.clip->Frequency());
}

void AudioSystem::OnApplicationPause(bool paused) {
    applicationPaused.store(paused, std::memory_order_relaxed);
    PauseDevice(paused);
}

void AudioSystem::EndOfFrame() {
    // A pause screen opened during this frame holds the game's sounds from now, not a frame later.
    timeStopped.store(Time::TimeScale() <= 0, std::memory_order_relaxed);
    // Walks a copy: a refresh may untrack its source.
    refreshing.assign(tracked.begin(), tracked.end());
    for (AudioSource* s : refreshing) s->RefreshSpatialGain();
}

void AudioSystem::Track(AudioSource* source) {
    if (std::find(tracked.begin(), tracked.end(), source) == tracked.end()) tracked.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) { std::erase(tracked, source); }

void AudioSystem::AddListener(AudioListener* listener) {
    // Moves a listener already in the list to the back, the one Listener() returns; removing it
    // later brings back the one before.
    RemoveListener(listener);
    listeners.push_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) { std::erase(listeners, listener); }

void AudioSystem::OnQuit() {
    // Closed first, so the callback can no longer add to the levels read next.
    CloseDevice();
    const MasterBus::Levels heard = MixLevels();
    if (heard.seconds <= 0) return;
    char line[256];
    std::snprintf(line, sizeof line,
                  "[Audio] mixed %.1f s: loudest sample %.3f, %llu clipped, %llu limited; the voices' sum peaked at %.3f "
                  "and passed full scale in %llu samples",
                  heard.seconds, heard.loudestOut, static_cast<unsigned long long>(heard.outAtFullScale),
                  static_cast<unsigned long long>(heard.limited), heard.loudestSum,
                  static_cast<unsigned long long>(heard.sumOverFullScale));
    Log::Info(line);
}

// `nextId` is left alone, so an id kept from before cannot match a later voice.
void AudioSystem::Reset() {
    {
        std::lock_guard lock(mutex);
        voices.clear();
        bus.Configure(MasterBusSettings{}, outputRate);
        bus.ForgetLevels();
    }
    mixWithoutDevice = false;
    unmixedFrames = 0;
    snapshot.clear();
    applicationPaused.store(false, std::memory_order_relaxed);
    timeStopped.store(false, std::memory_order_relaxed);
    tracked.clear();
    listeners.clear();
}

} // namespace engine
