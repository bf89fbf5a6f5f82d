/*
 * Checks the default font through its public calls: the white block in the atlas, text measuring
 * against layout, the choice of baked height, and the report when the font file is absent. Fonts
 * are read through the global content folder, so the test that points it at an empty directory has
 * to put it back before it ends. The other tests rely on the folder holding the real content.
 */
#include "engine/render/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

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
            // Dividing by the atlas size turns a texel offset into a uv offset, so the loops
            // sample a 7 by 7 block of texels around WhiteUV.
            const Color c = atlas.Sample(uv.x + static_cast<float>(dx) / static_cast<float>(atlas.Width()),
                                         uv.y + static_cast<float>(dy) / static_cast<float>(atlas.Height()));
            EXPECT_EQ(c, Color::White()) << dx << ", " << dy;
        }
}

TEST(FontTest, MeasureGivesTheSizeOfTheLayout) {
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    // The strings cover no text, a trailing newline, blanks only, and UTF-8 characters of two and
    // three bytes, where counting bytes would give a wrong width.
    for (const char* text : {"", "Go", "two words", "first\nsecond, longer\n", "caf\xC3\xA9 \xE2\x82\xAC", "  "}) {
        SCOPED_TRACE(text);
        Vector2 laidOut;
        std::vector<GlyphQuad> quads;
        font->Layout(text, TextAlignment::Center, laidOut, quads);
        const Vector2 measured = font->Measure(text);
        EXPECT_FLOAT_EQ(measured.x, laidOut.x);
        EXPECT_FLOAT_EQ(measured.y, laidOut.y);
        // Layout has two forms, one filling a caller's vector and one returning it; both have to
        // give the same number of quads. This call writes laidOut again, so it comes after the
        // size comparisons.
        EXPECT_EQ(quads.size(), font->Layout(text, TextAlignment::Center, laidOut).size());
    }
}

// The game carries its font: it is read from the content, and baked at heights up to the
// largest text the screens show, each text taking the smallest bake at least its height.
TEST(FontTest, TheContentsFontIsBakedAtTheHeightTextIsDrawnAt) {
    ASSERT_EQ(Resources::ContentFolder(), SKYCLIMB_CONTENT_DIR);
    // Each pair is the drawn height and the expected bake. 48 fits the 48 bake exactly, 48.5 no
    // longer does and moves up to 96, and 400 exceeds every bake and takes the largest, 144.
    const std::pair<float, float> cases[] = {{12, 48}, {48, 48}, {48.5f, 96}, {96, 96}, {120, 144}, {144, 144}, {400, 144}};
    for (const auto& [drawn, baked] : cases) {
        const std::shared_ptr<Font> font = Font::Default(drawn);
        ASSERT_TRUE(font) << drawn;
        EXPECT_EQ(font->PixelHeight(), baked) << drawn;
        // The raw atlas pointer alone leads back to the shared pointer that owns it.
        EXPECT_EQ(Font::FindAtlas(font->Atlas().get()), font->Atlas());
    }
    EXPECT_EQ(Font::Default(), Font::Default(Font::DefaultHeight));
    // Bigger bakes lay text out bigger, in proportion.
    const float small = Font::Default(48)->Measure("Skyclimb").x, large = Font::Default(144)->Measure("Skyclimb").x;
    // 144 / 48 = 3; the tolerance leaves room for rounding in each bake.
    EXPECT_NEAR(large / small, 3.0f, 0.1f);
}

TEST(FontTest, ContentWithoutTheFontSaysWhichFileIsMissing) {
    testsupport::TempDir folder;
    const std::string previous = Resources::ContentFolder();
    Resources::SetContentFolder(folder.Path().string());
    // The capture has to exist before the first Default call, as the message is expected only once
    // over the two calls.
    LogCapture log;
    EXPECT_EQ(Font::Default(), nullptr);
    EXPECT_EQ(Font::Default(), nullptr);
    // Put back before the last check, which needs the real content: an earlier failure must not
    // stop the font from loading afterwards.
    Resources::SetContentFolder(previous);
    const std::string missing = folder.Path().string() + "/" + Font::DefaultPath;
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const std::string& line) { return line.find(missing) != std::string::npos; }),
              1) << "reported once";
    EXPECT_TRUE(Font::Default());
}

} // namespace
