// Seeds: tests/fixtures/sounds/*.wav
//
// A WAV sound file as a mod or a broken download may hand it over: it reads into samples that fit in
// the file, or is refused with a reason; never a crash, never more memory than the file's size.
#include "FuzzSupport.h"

#include "engine/audio/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    engine::WavFile::Samples samples;
    std::string reason;
    if (engine::WavFile::Decode(std::vector<uint8_t>(data, data + size), samples, reason)) {
        // Each sample comes from at least one byte of the file.
        if (samples.samples.size() > size || samples.channels < 1 || samples.channels > 2) std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    return 0;
}
