/*
 * Loads pictures through ImageFile and checks both outcomes: a shipped PNG that decodes to RGBA
 * pixels, and a table of bad files that each give no texture and an error text. Some of the bad
 * files are cut from the good one, and others are built byte by byte with AddChunk and PngHeader.
 * They are written to a temporary folder and loaded by path, since the error has to open with that
 * path.
 */
#include "engine/render/ImageFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

const std::string Star = SKYCLIMB_CONTENT_DIR "/Textures/UI/StarOn.png";

int AlphaAt(const engine::Texture& t, int x, int y) {
    // Pixels lie row after row with four bytes each, alpha last. In a picture 104 wide, (52, 16)
    // is pixel 16 * 104 + 52 = 1716, so its alpha is byte 1716 * 4 + 3 = 6867.
    return t.Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(ImageFileTest, APngDecodesToRgbaRowsFromTheTop) {
    engine::ImageFile::LoadResult loaded = engine::ImageFile::Load(Star);
    ASSERT_TRUE(loaded.texture) << loaded.error;
    const engine::Texture& star = *loaded.texture;
    EXPECT_EQ(star.Width(), 104);
    EXPECT_EQ(star.Height(), 104);
    EXPECT_EQ(star.Pixels().size(), 104u * 104u * 4u);
    EXPECT_EQ(star.Name(), Star);
    EXPECT_EQ(AlphaAt(star, 52, 52), 255) << "the middle of the star";
    EXPECT_EQ(AlphaAt(star, 52, 16), 255) << "its top point, in the first rows";
    EXPECT_EQ(AlphaAt(star, 52, 97), 0) << "between its legs, in the last rows";
    EXPECT_EQ(AlphaAt(star, 1, 1), 0);
    const engine::Color middle = star.Sample(0.5f, 0.5f);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.b, 0.4f) << "golden";
}

// One PNG chunk: length, type, data and the CRC-32 over type and data, as the format asks.
void AddChunk(std::vector<uint8_t>& bytes, const char* type, const std::vector<uint8_t>& data) {
    const size_t start = bytes.size();
    // PNG numbers are big-endian, so the highest byte goes first: a length of 13 is written as 0,
    // 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(data.size() >> shift));
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFFu;
    // Starts 4 bytes in, at the type, because the CRC leaves out the length field.
    for (size_t i = start + 4; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in for set bits without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
}

// A PNG that says it is an RGBA picture of the given size and holds no pixels.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
    // Bit depth 8 and colour type 6, then compression, filter and interlace at 0. With the two
    // sizes this makes the 13 bytes an IHDR must have.
    for (uint8_t b : {8, 6, 0, 0, 0}) header.push_back(b); // RGBA8
    AddChunk(bytes, "IHDR", header);
    AddChunk(bytes, "IDAT", {});
    AddChunk(bytes, "IEND", {});
    return bytes;
}

TEST(ImageFileTest, BadFilesComeBackWithAReasonNamingTheFile) {
    testsupport::TempDir dir;
    std::ifstream starFile(Star, std::ios::binary);
    const std::vector<uint8_t> star((std::istreambuf_iterator<char>(starFile)), std::istreambuf_iterator<char>());
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        bool write;
        const char* reason;
    };
    const std::string text = "not a picture at all";
    // The huge picture has no pixel data either, so its reason can be given only if the size is
    // checked before the pixels are decoded. One side over the limit is enough: 64 rows would fit.
    const Case cases[] = {
        {"missing.png", {}, false, "cannot open the file"},
        {"empty.png", {}, true, "not an image"},
        {"text.png", {text.begin(), text.end()}, true, "not an image"},
        {"cut.png", {star.begin(), star.begin() + static_cast<std::ptrdiff_t>(star.size() / 2)}, true, "cannot decode the image"},
        {"huge.png", PngHeader(5000, 64), true, "5000x64 pixels, larger than 4096x4096"},
        {"no pixels.png", PngHeader(64, 64), true, "cannot decode the image"},
        {"grey 16-bit PGM.png", {'P', '5', ' ', '1', ' ', '1', ' ', '6', '5', '5', '3', '5', '\n', 0xFF, 0xFF, 0, 0, 0}, true,
         "not a PNG file"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir.Path() / c.file).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it.
        if (c.write) std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                                 static_cast<std::streamsize>(c.bytes.size()));
        engine::ImageFile::LoadResult loaded = engine::ImageFile::Load(path);
        EXPECT_FALSE(loaded.texture) << c.file;
        EXPECT_EQ(loaded.error.rfind(path + ": ", 0), 0u) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    }
}

} // namespace
