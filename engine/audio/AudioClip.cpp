#include "engine/audio/AudioClip.h"

#include "engine/audio/WavFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

AudioClip::LoadResult Fail(const std::string& path, const std::string& reason) {
    return AudioClip::LoadResult{nullptr, path + ": " + reason};
}

AudioClip::LoadResult LoadWav(const std::string& path, const std::string& name) {
    WavFile::Samples wav;
    std::string reason;
    if (!WavFile::Read(path, wav, reason)) return Fail(path, reason);
    return AudioClip::LoadResult{AudioClip::Create(name, std::move(wav.samples), wav.channels, wav.rate), {}};
}

AudioClip::LoadResult LoadOgg(const std::string& path, const std::string& name) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &output);
    if (frames < 0 || !output || channels <= 0 || rate <= 0) {
        std::free(output);
        return Fail(path, "not a readable Ogg Vorbis file");
    }
    const int outChannels = std::min(channels, 2);
    std::vector<float> samples(size_t(frames) * size_t(outChannels));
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
    clip->sampleRate = std::max(1, sampleRate);
    clip->samples = std::move(samples);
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
