/*
 * Turns a WAV or Ogg Vorbis file into interleaved float samples held in memory. Load picks a
 * decoder by file extension; the decoder keeps at most two channels and the file's own sample
 * rate, then passes the samples to Create, which enforces what the mixer relies on. A failure
 * comes back as a null clip with a message that starts with the path, so callers test the pointer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

AudioClip::LoadResult Fail(const std::string& path, const std::string& reason) {
    return AudioClip::LoadResult{nullptr, path + ": " + reason};
}

AudioClip::LoadResult LoadWav(const std::string& path, const std::string& name) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length))
        return Fail(path, std::string("not a readable WAV file (") + SDL_GetError() + ")");
    const int channels = std::min<int>(wav.channels, 2);
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so SDL changes only sample format and channel count. The
    // mixer does the resampling, stepping by the clip's own frequency.
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, Uint8(channels), wav.freq) < 0) {
        SDL_FreeWAV(buffer);
        return Fail(path, std::string("unsupported WAV format (") + SDL_GetError() + ")");
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // bytes of 16-bit mono become 2000 bytes of floats.
    std::vector<Uint8> work(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail(path, std::string("cannot convert WAV (") + SDL_GetError() + ")");
    // len_cvt is the size after conversion. When none was needed the data is already float and
    // keeps its loaded length.
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return AudioClip::LoadResult{AudioClip::Create(name, std::move(samples), channels, wav.freq), {}};
}

AudioClip::LoadResult LoadOgg(const std::string& path, const std::string& name) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &output);
    if (frames < 0 || !output || channels <= 0 || rate <= 0) {
        // stb_vorbis allocates the output with malloc and leaves it to the caller; free accepts
        // null, so one call covers each failure.
        std::free(output);
        return Fail(path, "not a readable Ogg Vorbis file");
    }
    const int outChannels = std::min(channels, 2);
    std::vector<float> samples(size_t(frames) * size_t(outChannels));
    // Input is strided by the file's channel count and output by the kept count, so a six-channel
    // file yields its first two channels. Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < outChannels; ++c)
            samples[size_t(f) * outChannels + c] = float(output[size_t(f) * channels + c]) / 32768.0f;
    std::free(output);
    return AudioClip::LoadResult{AudioClip::Create(name, std::move(samples), outChannels, rate), {}};
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->channels = std::clamp(channels, 1, 2);
    // A rate of at least 1 keeps divisions by the clip's frequency finite.
    clip->sampleRate = std::max(1, sampleRate);
    clip->samples = std::move(samples);
    // Drops a trailing partial frame, so frames times channels equals the sample count: 7 stereo
    // samples become 6, which is 3 frames.
    clip->samples.resize(clip->samples.size() - clip->samples.size() % size_t(clip->channels));
    clip->frames = static_cast<int>(clip->samples.size() / size_t(clip->channels));
    return clip;
}

AudioClip::LoadResult AudioClip::Load(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string extension = Lower(file.extension().string());
    const std::string name = file.stem().string();
    if (!std::filesystem::is_regular_file(file)) return Fail(path, "no such sound file");
    if (extension == ".wav") return LoadWav(path, name);
    if (extension == ".ogg") return LoadOgg(path, name);
    return Fail(path, "unknown sound format \"" + extension + "\" (expected .wav or .ogg)");
}

} // namespace engine
