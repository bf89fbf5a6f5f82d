#include "engine/render/Font.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(FontTest, TheAtlasHasAnOpaqueWhiteBlockAtWhiteUV) {
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    const Texture& atlas = *font->Atlas();
    const Vector2 uv = font->WhiteUV();
    // The texels around the centre too, so a filtered read stays white.
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            const Color c = atlas.Sample(uv.x + static_cast<float>(dx) / static_cast<float>(atlas.Width()),
                                         uv.y + static_cast<float>(dy) / static_cast<float>(atlas.Height()));
            EXPECT_EQ(c, Color::White()) << dx << ", " << dy;
        }
}

TEST(FontTest, MeasureGivesTheSizeOfTheLayout) {
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    for (const char* text : {"", "Go", "two words", "first\nsecond, longer\n", "caf\xC3\xA9 \xE2\x82\xAC", "  "}) {
        SCOPED_TRACE(text);
        Vector2 laidOut;
        std::vector<GlyphQuad> quads;
        font->Layout(text, TextAlignment::Center, laidOut, quads);
        const Vector2 measured = font->Measure(text);
        EXPECT_FLOAT_EQ(measured.x, laidOut.x);
        EXPECT_FLOAT_EQ(measured.y, laidOut.y);
        EXPECT_EQ(quads.size(), font->Layout(text, TextAlignment::Center, laidOut).size());
    }
}

} // namespace
