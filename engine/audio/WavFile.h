// Reads a WAV file into 32-bit float samples, interleaved, at most two channels: through SDL on
// the desktop, through the engine's own reader of PCM and float WAV in the browser build.
#pragma once

#include <string>
#include <vector>

namespace engine {

class WavFile {
public:
    struct Samples {
        std::vector<float> samples;
        int channels = 0;
        int rate = 0;
    };
    // False with the reason (without the path) when the file is not a WAV that can be read.
    static bool Read(const std::string& path, Samples& out, std::string& reason);
};

} // namespace engine
