/*
 * Turns a sound file into a clip in two stages: Decode picks a reader by extension and yields
 * plain samples, and FromDecoded passes them to Create, which builds the clip. Load runs both in a
 * row. A failure travels as text in the error field and ends as a result without a clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// FromDecoded recognises a failure by its non-empty error alone, which the added ": " guarantees
// even for an empty reason.
AudioClip::Decoded Fail(const std::string& path, const std::string& reason) {
    AudioClip::Decoded failed;
    failed.error = path + ": " + reason;
    return failed;
}

AudioClip::Decoded DecodeWav(const std::string& path, std::string name) {
    WavFile::Samples wav;
    std::string reason;
    if (!WavFile::Read(path, wav, reason)) return Fail(path, reason);
    return AudioClip::Decoded{std::move(name), std::move(wav.samples), wav.channels, wav.rate, {}};
}

AudioClip::Decoded DecodeOgg(const std::string& path, std::string name) {
    OggVorbisFile::Samples ogg;
    std::string reason;
    if (!OggVorbisFile::Read(path, ogg, reason)) return Fail(path, reason);
    return AudioClip::Decoded{std::move(name), std::move(ogg.samples), ogg.channels, ogg.rate, {}};
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->channels = std::clamp(channels, 1, 2);
    clip->sampleRate = std::max(1, sampleRate);
    clip->samples = std::move(samples);
    // Drops an incomplete last frame so that the samples divide evenly: 7 stereo samples become 6,
    // giving 3 frames. The channel count must be clamped first, as it is the divisor here.
    clip->samples.resize(clip->samples.size() - clip->samples.size() % size_t(clip->channels));
    clip->frames = static_cast<int>(clip->samples.size() / size_t(clip->channels));
    return clip;
}

AudioClip::Decoded AudioClip::Decode(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string extension = Lower(file.extension().string());
    std::string name = file.stem().string();
    // Tested before the extension, so a missing "a.mp3" is reported as missing, not as an unknown
    // format.
    if (!std::filesystem::is_regular_file(file)) return Fail(path, "no such sound file");
    if (extension == ".wav") return DecodeWav(path, std::move(name));
    if (extension == ".ogg") return DecodeOgg(path, std::move(name));
    return Fail(path, "unknown sound format \"" + extension + "\" (expected .wav or .ogg)");
}

AudioClip::LoadResult AudioClip::FromDecoded(Decoded decoded) {
    if (!decoded.error.empty()) return LoadResult{nullptr, std::move(decoded.error)};
    return LoadResult{Create(std::move(decoded.name), std::move(decoded.samples), decoded.channels, decoded.sampleRate), {}};
}

AudioClip::LoadResult AudioClip::Load(const std::string& path) { return FromDecoded(Decode(path)); }

} // namespace engine
