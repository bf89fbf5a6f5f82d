// Seeds: content/Sounds/*.ogg
// Options: -detect_leaks=0
// (Debian's libvorbis 1.3.7 keeps the headers of some files it refuses, a few hundred bytes each;
// only the library can mend that, and it is no crash.)
//
// An Ogg Vorbis file as a mod or a download may hand the game: it decodes to at most two channels
// at a sample rate the mixer can play, every sample in full scale, or it is refused with a reason;
// never a crash, never more samples than the cap.
#include "engine/audio/OggVorbisFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A cap of a few seconds keeps each run short; the check is the same at any cap.
    constexpr size_t Cap = 8 * 48000;
    engine::OggVorbisFile::Samples out;
    std::string reason;
    if (!engine::OggVorbisFile::Decode(data, size, out, reason, Cap)) {
        if (reason.empty() || !out.samples.empty()) std::abort();
        return 0;
    }
    if (out.channels < 1 || out.channels > 2 || out.rate < 1000 || out.rate > 192000) std::abort();
    if (out.samples.empty() || out.samples.size() % size_t(out.channels) != 0 ||
        out.samples.size() / size_t(out.channels) > Cap)
        std::abort();
    for (float s : out.samples)
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();
    return 0;
}
