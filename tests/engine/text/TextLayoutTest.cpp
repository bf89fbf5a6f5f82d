#include "engine/text/TextLayout.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

const FontSet& Fonts() {
    static std::shared_ptr<const FontSet> fonts = FontSet::Default();
    return *fonts;
}

struct ShapeCase {
    const char* what;
    const char* text;
    const char* language;
    hb_direction_t direction;
};

// One run of one script, shaped by our layout and by HarfBuzz itself with the font the layout
// chose: the same glyphs at the same places (HarfBuzz's output is in visual order, as ours).
TEST(TextLayoutTest, OneScriptRunsGetHarfBuzzsOwnGlyphsAndPositions) {
    ASSERT_EQ(Resources::ContentFolder(), SKYCLIMB_CONTENT_DIR);
    const ShapeCase cases[] = {
        {"Latin with kerning", "AVATAR Tower", "en", HB_DIRECTION_LTR},
        {"Cyrillic", "НАСТРОЙКИ звука", "ru", HB_DIRECTION_LTR},
        {"Japanese", "設定を保存", "ja", HB_DIRECTION_LTR},
        {"Korean", "다시 시작", "ko", HB_DIRECTION_LTR},
        {"Arabic, right to left", "مرحبا بالعالم", "ar", HB_DIRECTION_RTL},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout layout;
        TextLayoutSettings settings;
        settings.size = 40;
        settings.language = c.language;
        layout.Build(Fonts(), c.text, settings);
        ASSERT_FALSE(layout.Glyphs().empty());
        const uint32_t fontIndex = layout.Glyphs()[1].font;
        Font& font = *Fonts().Fonts()[fontIndex];
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, c.text, -1, 0, -1);
        hb_buffer_set_direction(buffer, c.direction);
        hb_buffer_guess_segment_properties(buffer);
        hb_buffer_set_language(buffer, hb_language_from_string(c.language, -1));
        hb_shape(font.Shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        std::vector<LaidGlyph> glyphs = layout.Glyphs();
        // Spaces are kept inside the line; the layout may leave trailing ones out only.
        ASSERT_EQ(glyphs.size(), count);
        const float scale = layout.EmSize() / static_cast<float>(font.UnitsPerEm());
        float pen = 0;
        for (unsigned g = 0; g < count; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(glyphs[g].glyph, info[g].codepoint);
            EXPECT_EQ(glyphs[g].font, fontIndex);
            EXPECT_NEAR(glyphs[g].x, pen + static_cast<float>(pos[g].x_offset) * scale, 1e-3f);
            pen += static_cast<float>(pos[g].x_advance) * scale;
        }
        EXPECT_NEAR(layout.Size().x, pen, 1e-3f);
        EXPECT_EQ(layout.RightToLeft(), c.direction == HB_DIRECTION_RTL);
        hb_buffer_destroy(buffer);
    }
}

TEST(TextLayoutTest, KerningPullsPairsTogether) {
    TextLayout kerned, apart;
    TextLayoutSettings settings;
    settings.size = 40;
    kerned.Build(Fonts(), "AV", settings);
    apart.Build(Fonts(), "A", settings);
    TextLayout v;
    v.Build(Fonts(), "V", settings);
    EXPECT_LT(kerned.Size().x, apart.Size().x + v.Size().x - 0.5f);
}

// Each character is drawn from the font made for its script and the shown language: Chinese
// characters from the Japanese font in Japanese and the Chinese font in Chinese.
TEST(TextLayoutTest, CharactersTakeTheFontOfTheirScriptAndLanguage) {
    auto fontOf = [](const char* text, const char* language, size_t glyph) {
        TextLayout layout;
        TextLayoutSettings settings;
        settings.language = language;
        layout.Build(Fonts(), text, settings);
        return Fonts().Fonts()[layout.Glyphs().at(glyph).font]->Path();
    };
    EXPECT_NE(fontOf("設定", "ja", 0).find("NotoSansJP"), std::string::npos);
    EXPECT_NE(fontOf("设置", "zh-Hans", 0).find("NotoSansSC"), std::string::npos);
    EXPECT_NE(fontOf("설정", "ko", 0).find("NotoSansKR"), std::string::npos);
    EXPECT_NE(fontOf("A設", "ja", 0).find("DejaVuSans"), std::string::npos);
    for (const auto& layoutText : {"設定", "设置", "설정"})
        for (const char* language : {"ja", "zh-Hans", "ko"}) {
            SCOPED_TRACE(std::string(layoutText) + " in " + language);
            TextLayout layout;
            TextLayoutSettings settings;
            settings.language = language;
            layout.Build(Fonts(), layoutText, settings);
            for (const LaidGlyph& g : layout.Glyphs()) EXPECT_NE(g.glyph, 0u);
        }
}

// A right-to-left line reads right to left, with a number inside it kept left to right.
TEST(TextLayoutTest, RightToLeftRunsTurnRoundAndKeepNumbersInOrder) {
    TextLayout layout;
    TextLayoutSettings settings;
    settings.size = 40;
    settings.language = "ar";
    layout.Build(Fonts(), "مرحبا 123", settings);
    ASSERT_TRUE(layout.RightToLeft());
    const Font& font = *Fonts().Fonts()[0];
    (void)font;
    // The digits come first on the left, in reading order: 1, 2, 3.
    const std::vector<LaidGlyph>& g = layout.Glyphs();
    ASSERT_GE(g.size(), 4u);
    EXPECT_LT(g[0].x, g[1].x);
    EXPECT_LT(g[1].x, g[2].x);
    hb_codepoint_t one = 0, three = 0;
    hb_font_get_nominal_glyph(Fonts().Fonts()[g[0].font]->Shaper(), '1', &one);
    hb_font_get_nominal_glyph(Fonts().Fonts()[g[2].font]->Shaper(), '3', &three);
    EXPECT_EQ(g[0].glyph, one);
    EXPECT_EQ(g[2].glyph, three);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenJapaneseCharactersWithinTheWidth) {
    struct Case {
        const char* text;
        const char* language;
        float width;
        size_t lines;
        bool brokeWord;
    };
    // A word longer than the width breaks between letters, and says so (a text then shrinks).
    const Case cases[] = {{"one two three four", "en", 200, 2, false}, {"もう一度プレイしよう", "ja", 160, 3, false},
                          {"Gesamtzeit", "de", 120, 2, true}, {"first\nsecond", "en", 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout;
        TextLayoutSettings settings;
        settings.size = 40;
        settings.wrapWidth = c.width;
        settings.language = c.language;
        layout.Build(Fonts(), c.text, settings);
        EXPECT_EQ(layout.LineCount(), c.lines);
        EXPECT_LE(layout.Size().x, c.width > 0 ? c.width : 1e9f);
        EXPECT_EQ(layout.BrokeWords(), c.brokeWord);
    }
}

// Text takes the atlas step at least as large as it is drawn: a texel for every screen pixel.
TEST(TextLayoutTest, GlyphsAreRasterisedAtLeastAsLargeAsTheyAreDrawn) {
    TextLayout layout;
    TextLayoutSettings settings;
    settings.size = 28;
    layout.Build(Fonts(), "Sky", settings);
    for (float pixelsPerUnit : {0.5f, 1.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(pixelsPerUnit);
        std::vector<GlyphQuad> quads;
        layout.Quads(Fonts(), pixelsPerUnit, quads);
        ASSERT_EQ(quads.size(), 3u);
        for (const GlyphQuad& q : quads) {
            const float pixels = (q.y1 - q.y0) * pixelsPerUnit;
            const float texels = (q.v1 - q.v0) * GlyphAtlas::PageSide;
            EXPECT_GE(texels + 0.01f, pixels);
        }
    }
}

TEST(TextLayoutTest, EveryAtlasPageHasAnOpaqueWhiteBlockAtWhiteUV) {
    const Texture& page = *GlyphAtlas::Instance().Page(0);
    const Vector2 uv = GlyphAtlas::Instance().WhiteUV();
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            EXPECT_EQ(page.Sample(uv.x + static_cast<float>(dx) / static_cast<float>(page.Width()),
                                  uv.y + static_cast<float>(dy) / static_cast<float>(page.Height())),
                      Color::White());
}

TEST(TextLayoutTest, ContentWithoutFontsSaysSoOnce) {
    testsupport::TempDir folder;
    const std::string previous = Resources::ContentFolder();
    Resources::SetContentFolder(folder.Path().string());
    Resources::UnloadAll(); // nothing loaded from the shipped content before stays
    LogCapture log;
    EXPECT_EQ(FontSet::Default(), nullptr);
    EXPECT_EQ(FontSet::Default(), nullptr);
    Resources::SetContentFolder(previous);
    Resources::UnloadAll(); // the failed loads from the empty folder
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const std::string& line) { return line.find("Fonts: no font set") != std::string::npos; }),
              1);
    EXPECT_TRUE(FontSet::Default());
}

} // namespace
