// The desktop's sound card for the audio system: SDL's audio device, whose callback mixes.
#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <mutex>
#include <string>

namespace engine {
namespace {

void MixCallback(void* userdata, Uint8* stream, int bytes) {
    // Turns bytes into stereo frames: 8192 bytes are 1024 frames of two 4-byte floats.
    static_cast<AudioSystem*>(userdata)->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

} // namespace

bool AudioSystem::OpenDevice() {
    if (device) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] no audio (") + SDL_GetError() + "); playing silently");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    want.userdata = this;
    // Only the rate may differ from `want`; SDL converts the format and channel count itself, so
    // the callback can count on stereo floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        Log::Warning(std::string("[Audio] cannot open the audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    {
        std::lock_guard lock(mutex);
        // The device opens paused, so no callback mixes before the real rate is set.
        SetOutputRateLocked(have.freq);
        device = id;
    }
    SDL_PauseAudioDevice(id, 0);
    return true;
}

// Call it without holding `mutex`: a callback waiting for the lock in Mix could not return, and
// the close would wait for it for ever.
void AudioSystem::CloseDevice() {
    if (!device) return;
    SDL_CloseAudioDevice(device); // waits for the callback to return
    device = 0;
}

void AudioSystem::PauseDevice(bool paused) {
    if (device) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

} // namespace engine
