// A sound held in memory as 32-bit float samples (interleaved when stereo), ready to mix.
// Loaded from WAV (any format SDL reads) or Ogg Vorbis; never changed once made, so clips are
// shared freely between sources and the mixing thread.
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public Object {
public:
    struct LoadResult;
    struct Decoded;

    // `samples` interleaved, 1 or 2 channels.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate);
    // By the file's extension: ".wav" or ".ogg". Errors name the file and the reason.
    static LoadResult Load(const std::string& path);
    // The same file read and decoded without making a clip (clips are objects, made on the main
    // thread): safe on any thread.
    static Decoded Decode(const std::string& path);
    // The clip of what `Decode` gave: none, with its error, when it failed.
    static LoadResult FromDecoded(Decoded decoded);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return sampleRate; }
    // Sample frames (one sample per channel each).
    int SampleFrames() const { return frames; }
    // Seconds.
    float Length() const { return sampleRate > 0 ? float(frames) / float(sampleRate) : 0.0f; }
    const std::vector<float>& Samples() const { return samples; }

private:
    AudioClip() = default;

    std::string name;
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;
    int frames = 0;
};

struct AudioClip::Decoded {
    std::string name;
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;
    std::string error; // the file and the reason, when it could not be decoded
};

struct AudioClip::LoadResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

} // namespace engine
