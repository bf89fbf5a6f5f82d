// Reads an Ogg Vorbis file into 32-bit float samples, interleaved, at most two channels, through
// libvorbisfile (Debian's libvorbis, compiled from its source for the browser). Sound files can
// come from a mod or a download, so the decoder is one made for hostile input and the length is
// capped: a small file cannot ask for more memory than the longest sound the game could play.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class OggVorbisFile {
public:
    struct Samples {
        std::vector<float> samples;
        int channels = 0;
        int rate = 0;
    };
    // Sample frames past which a file is refused: ten minutes at 48 kHz.
    static constexpr size_t MaxFrames = size_t(10) * 60 * 48000;

    // False with the reason (without the path) when the file is not Ogg Vorbis that can be read.
    static bool Read(const std::string& path, Samples& out, std::string& reason);
    // The same from a file's bytes in memory, refusing more than `maxFrames` sample frames.
    static bool Decode(const unsigned char* data, size_t size, Samples& out, std::string& reason,
                       size_t maxFrames = MaxFrames);
};

} // namespace engine
