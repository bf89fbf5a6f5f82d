/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples of one or two channels. Read
 * bounds the size and loads the file; Decode walks the chunks, noting the format and where the
 * sound data lies, and converts after the walk, so the two chunks may come in either order. The
 * format is checked before any sample is converted, and a refusal returns false with the cause in
 * `reason`.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Built byte by byte, so the host's byte order and the pointer's alignment don't matter. The top
// byte is made unsigned first, because shifting 0x80 or more by 24 would overflow an int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    switch (bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 about 0.992.
    case 8: return (float(p[0]) - 128.0f) / 128.0f;
    case 16: return float(int16_t(Read16(p))) / 32768.0f;
    // The three bytes go to the top of the word so that the shift back by 8 carries the sign: FF
    // FF FF becomes -256, then -1.
    case 24: return float(int32_t((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8) / 8388608.0f;
    default: return float(int32_t(Read32(p))) / 2147483648.0f;
    }
}

// The name comes from the file, so bytes that don't print become '?' before it goes into a
// message.
std::string ChunkName(const uint8_t* p) {
    std::string name;
    for (int i = 0; i < 4; ++i) name += (p[i] >= 0x20 && p[i] < 0x7F) ? char(p[i]) : '?';
    return name;
}

struct Format {
    int code = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
};

bool ReadFormat(const uint8_t* chunk, size_t size, Format& format, std::string& reason) {
    if (size < 16) {
        reason = "the 'fmt ' chunk is " + std::to_string(size) + " bytes, shorter than 16";
        return false;
    }
    format.code = Read16(chunk);
    format.channels = Read16(chunk + 2);
    format.rate = int(Read32(chunk + 4) & 0x7FFFFFFF);
    format.blockAlign = Read16(chunk + 12);
    format.bits = Read16(chunk + 14);
    // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
    if (format.code == 0xFFFE && size >= 26) format.code = Read16(chunk + 24);
    return true;
}

} // namespace

bool WavFile::Read(const std::string& path, Samples& out, std::string& reason) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        reason = "cannot read the file (" + ec.message() + ")";
        return false;
    }
    if (size > MaxFileBytes) {
        reason = "the file is " + std::to_string(size >> 20) + " MB, larger than the " + std::to_string(MaxFileBytes >> 20) +
                 " MB a sound may be";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes, out, reason);
}

bool WavFile::Decode(const std::vector<uint8_t>& bytes, Samples& out, std::string& reason) {
    out = Samples{};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        reason = "not a readable WAV file (no RIFF/WAVE header)";
        return false;
    }
    Format format;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = Read32(chunk + 4);
        const size_t left = bytes.size() - at - 8;
        // Compared with what is left, not added to `at`, so that a huge claim cannot wrap the sum.
        if (size > left) {
            reason = "the '" + ChunkName(chunk) + "' chunk claims " + std::to_string(size) + " bytes, but the file holds " +
                     std::to_string(left) + " more";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, size, format, reason)) return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            // Points into `bytes`; later 'data' chunks are skipped.
            data = chunk + 8;
            dataBytes = size;
        }
        // A chunk of odd size is followed by a pad byte, which the last chunk may leave out.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !data) {
        reason = haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk";
        return false;
    }
    const bool isFloat = format.code == 3 && format.bits == 32;
    const bool isPcm = format.code == 1 && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    if (!isPcm && !isFloat) {
        reason = "unsupported WAV format (format " + std::to_string(format.code) + ", " + std::to_string(format.bits) + " bits)";
        return false;
    }
    if (format.channels < 1 || format.channels > 8 || format.rate < 1000 || format.rate > 384000) {
        reason = "unsupported WAV format (" + std::to_string(format.channels) + " channels at " +
                 std::to_string(format.rate) + " Hz)";
        return false;
    }
    const size_t sampleBytes = size_t(format.bits / 8);
    // The checks above leave at least one channel of 8 bits, so the division by this further down
    // is never by zero.
    const size_t frameBytes = size_t(format.channels) * sampleBytes;
    // A block size of 0 is let through and the computed one used.
    if (format.blockAlign != 0 && size_t(format.blockAlign) != frameBytes) {
        reason = "the block size " + std::to_string(format.blockAlign) + " does not match " +
                 std::to_string(format.channels) + " channels of " + std::to_string(format.bits) + " bits";
        return false;
    }
    // Drops an incomplete last frame: 10 bytes at 4 per frame give 2. An empty 'data' chunk
    // succeeds with no samples.
    const size_t frames = dataBytes / frameBytes;
    out.channels = std::min(format.channels, 2);
    out.rate = format.rate;
    out.samples.resize(frames * size_t(out.channels));
    // Steps by the file's full frame even when channels are dropped: in 6-channel 16-bit sound,
    // the second channel of frame 2 is at byte 26.
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < out.channels; ++c)
            out.samples[f * size_t(out.channels) + size_t(c)] =
                Sample(data + f * frameBytes + size_t(c) * sampleBytes, format.bits, isFloat);
    return true;
}

} // namespace engine
