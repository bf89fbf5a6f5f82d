// Reads a WAV file (RIFF/WAVE with 8, 16, 24 or 32-bit PCM or 32-bit float samples) into 32-bit
// float samples, interleaved, at most two channels (the others are dropped). The file comes from
// outside: every header is checked against the file's real size before a sample is read, so a
// chunk that claims more bytes than the file holds is refused instead of allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WavFile {
public:
    // Far above any sound the game ships (its longest music loop is about 1 MB).
    static constexpr size_t MaxFileBytes = 64u << 20;

    struct Samples {
        std::vector<float> samples;
        int channels = 0;
        int rate = 0;
    };
    // False with the reason (without the path) when the file is not a WAV that can be read.
    static bool Read(const std::string& path, Samples& out, std::string& reason);
    // The same on the file's bytes.
    static bool Decode(const std::vector<uint8_t>& bytes, Samples& out, std::string& reason);
};

} // namespace engine
