#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

bool WavFile::Read(const std::string& path, Samples& out, std::string& reason) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
        reason = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return false;
    }
    const int channels = std::min<int>(wav.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, Uint8(channels), wav.freq) < 0) {
        SDL_FreeWAV(buffer);
        reason = std::string("unsupported WAV format (") + SDL_GetError() + ")";
        return false;
    }
    std::vector<Uint8> work(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        reason = std::string("cannot convert WAV (") + SDL_GetError() + ")";
        return false;
    }
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    out.samples.resize(bytes / sizeof(float));
    std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(float));
    out.channels = channels;
    out.rate = wav.freq;
    return true;
}

} // namespace engine
