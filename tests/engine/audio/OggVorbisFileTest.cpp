/*
 * Checks the Ogg Vorbis decoder against sounds shipped with the game, read either by path or as
 * bytes in memory. The in-memory tests load a good file, then shorten it, corrupt it or set a low
 * length cap before passing it to Decode. A refusal must return false, give a reason and leave no
 * samples, while a stream broken partway through still succeeds with what could be decoded.
 */
#include "engine/audio/OggVorbisFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::OggVorbisFile;

namespace {

// A file that can't be opened gives an empty vector rather than an error.
std::vector<unsigned char> ShippedSound(const std::string& name) {
    std::ifstream file(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/" + name + ".ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(OggVorbisFileTest, DecodesAShippedMusicLoopWholeAndAudible) {
    OggVorbisFile::Samples out;
    std::string reason;
    ASSERT_TRUE(OggVorbisFile::Read(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/music_hub.ogg", out, reason)) << reason;
    EXPECT_EQ(out.channels, 1);
    EXPECT_EQ(out.rate, 22050);
    // Twenty seconds to the sample: a loop that came out shorter or longer would not meet its start.
    EXPECT_EQ(out.samples.size(), 20u * 22050u);
    // The sound tool normalises the music to a peak of 0.6.
    EXPECT_NEAR(Peak(out.samples), 0.6f, 0.1f);
}

TEST(OggVorbisFileTest, RefusesWhatIsNotAWholeVorbisStreamWithAReason) {
    const std::vector<unsigned char> good = ShippedSound("coin");
    // Guards the fixed offsets below: bytes 28 to 39 are altered and the first 60 are copied.
    ASSERT_GT(good.size(), 500u);
    // The identification header sits in the first page; its codebooks in the next.
    std::vector<unsigned char> badHeader = good;
    // An Ogg page header with one segment takes 28 bytes, so the damage begins at the packet's own
    // type byte and "vorbis" signature.
    for (size_t i = 28; i < 40; ++i) badHeader[i] ^= 0x5A;
    std::vector<unsigned char> headersOnly(good.begin(), good.begin() + 60);
    const std::string nonsense = "OggS nonsense";
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {{"no bytes", {}},
                          {"text", {nonsense.begin(), nonsense.end()}},
                          {"a broken header", badHeader},
                          {"the first page only", headersOnly}};
    for (const Case& c : cases) {
        OggVorbisFile::Samples out;
        std::string reason;
        EXPECT_FALSE(OggVorbisFile::Decode(c.bytes.data(), c.bytes.size(), out, reason)) << c.what;
        EXPECT_NE(reason.find("Ogg Vorbis"), std::string::npos) << c.what << ": " << reason;
        EXPECT_TRUE(out.samples.empty()) << c.what;
    }
}

TEST(OggVorbisFileTest, ACutOrDamagedStreamGivesWhatItHoldsInFullScale) {
    const std::vector<unsigned char> good = ShippedSound("music_loop");
    const size_t whole = 8u * 22050u;
    // Half the file keeps the headers and the early audio, so decoding succeeds but comes up
    // short.
    std::vector<unsigned char> cut(good.begin(), good.begin() + good.size() / 2);
    std::vector<unsigned char> damaged = good;
    for (size_t i = good.size() / 3; i < good.size() / 3 + 64; ++i) damaged[i] = static_cast<unsigned char>(i * 37);
    for (const auto* bytes : {&cut, &damaged}) {
        OggVorbisFile::Samples out;
        std::string reason;
        ASSERT_TRUE(OggVorbisFile::Decode(bytes->data(), bytes->size(), out, reason)) << reason;
        // The whole loop is 8 * 22050 = 176400 samples, so more than 44100 must survive, yet fewer
        // than all.
        EXPECT_GT(out.samples.size(), whole / 4);
        EXPECT_LT(out.samples.size(), whole);
        EXPECT_LE(Peak(out.samples), 1.0f);
    }
}

TEST(OggVorbisFileTest, RefusesASoundLongerThanItsCap) {
    const std::vector<unsigned char> good = ShippedSound("music_loop");
    OggVorbisFile::Samples out;
    std::string reason;
    // The last argument caps the length in sample frames; 22050 is one second at the music's rate,
    // far below this loop's eight.
    EXPECT_FALSE(OggVorbisFile::Decode(good.data(), good.size(), out, reason, 22050));
    EXPECT_EQ(reason, "Ogg Vorbis file longer than 22050 sample frames");
    EXPECT_TRUE(out.samples.empty());
}

} // namespace
