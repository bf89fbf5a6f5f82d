// The browser build's WAV reader (it has no SDL): RIFF/WAVE with 8, 16, 24 or 32-bit PCM or
// 32-bit float samples; channels past the second are dropped.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// Bytes are assembled one by one, so p needs no alignment. The top byte is widened to unsigned
// first, because shifting a value of 128 or more by 24 would not fit a signed int.
uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

float Sample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        // Copied rather than cast, since a sample may start at any byte offset in the file.
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    switch (bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8: return (float(p[0]) - 128.0f) / 128.0f;
    case 16: return float(int16_t(Read16(p))) / 32768.0f;
    // The three bytes go into the top of a 32-bit word so that shifting back down by 8 carries the
    // sign: FF FF FF becomes -1, not 16777215.
    case 24: return float(int32_t((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8) / 8388608.0f;
    default: return float(int32_t(Read32(p))) / 2147483648.0f;
    }
}
} // namespace

bool WavFile::Read(const std::string& path, Samples& out, std::string& reason) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes and ends here too; the size test must come
    // first, as the comparisons read up to byte 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        reason = "not a readable WAV file (no RIFF/WAVE header)";
        return false;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    size_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const size_t size = Read32(chunk + 4);
        const size_t available = std::min(size, bytes.size() - at - 8);
        // The fields read below end 24 bytes into the chunk: 8 of header plus these 16.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = int(Read32(chunk + 12));
            bits = Read16(chunk + 22);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
            if (format == 0xFFFE && available >= 26) format = Read16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataBytes = available;
        }
        at += 8 + size + (size & 1);
    }
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
        reason = "unsupported WAV format (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)";
        return false;
    }
    // This also keeps a zero channel count out of the division below.
    if (channels <= 0 || rate <= 0 || !data) {
        reason = "not a readable WAV file (no format or no samples)";
        return false;
    }
    // A frame spans all the file's channels, including dropped ones: six 16-bit channels make 12
    // bytes, so 100 data bytes give 8 frames and the last 4 bytes are ignored.
    const size_t frameBytes = size_t(channels) * size_t(bits / 8);
    const size_t frames = dataBytes / frameBytes;
    out.channels = std::min(channels, 2);
    out.rate = rate;
    out.samples.resize(frames * size_t(out.channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < out.channels; ++c)
            out.samples[f * size_t(out.channels) + size_t(c)] = Sample(data + f * frameBytes + size_t(c) * size_t(bits / 8), bits, isFloat);
    return true;
}

} // namespace engine
