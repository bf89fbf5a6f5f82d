/*
 * Converts bytes to base64 text and back, carrying three bytes as four 6-bit characters through
 * one 24-bit word. Both directions rest on the same alphabet, since the decode table is built from
 * it at compile time. Decoding is strict: one bad group discards the whole result.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace engine::Base64 {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet map to -1. That includes '=', so padding anywhere Decode does
// not expect it is rejected.
constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kDecode = DecodeTable();

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to uint8_t comes first because char may be signed, and a byte above 127 would
        // otherwise spread its sign over the higher bits.
        const uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 | static_cast<uint8_t>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(v >> shift) & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return text;
    // The missing bytes count as zero bits: "M" (0x4D) splits into 19 and 16 and becomes "TQ==".
    uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (rest == 2) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    text += kAlphabet[(v >> 18) & 63];
    text += kAlphabet[(v >> 12) & 63];
    text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    // Empty text passes and decodes to an empty string, which differs from none.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded. "TQ==" has a pad of 2 and yields one byte; "TR=="
        // sets a leftover bit and is refused below.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<size_t>(k)];
            if (k >= 4 - pad) {
                v <<= 6;
                continue;
            }
            const int8_t d = kDecode[static_cast<uint8_t>(c)];
            if (d < 0) return std::nullopt;
            v = v << 6 | static_cast<uint32_t>(d);
        }
        bytes += static_cast<char>((v >> 16) & 0xff);
        if (pad < 2) bytes += static_cast<char>((v >> 8) & 0xff);
        if (pad < 1) bytes += static_cast<char>(v & 0xff);
        // The bits a padded group leaves over must be zero, so each text has one reading.
        if ((pad == 1 && (v & 0xff) != 0) || (pad == 2 && (v & 0xffff) != 0)) return std::nullopt;
    }
    return bytes;
}

} // namespace engine::Base64
