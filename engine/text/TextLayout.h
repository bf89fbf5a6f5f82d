// A string laid out for drawing: split into lines (at '\n', and where it would pass a width, at
// spaces or between Chinese and Japanese characters), each character drawn from the font of
// the set that serves its script and the shown language, shaped by HarfBuzz run by run (kerning,
// ligatures, joined Arabic letters, marks), runs of right-to-left scripts ordered right to left
// with numbers and left-to-right words inside them kept in reading order, and each line aligned.
// Positions are in the caller's units: `size` is the primary font's ascent to descent. A layout
// keeps its storage, so laying out again at steady state does not allocate.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/TextAnchor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct hb_buffer_t;

namespace engine {

class FontSet;

enum class TextAlignment { Left, Center, Right };

struct TextLayoutSettings {
    float size = 28;
    // 0: lines break at '\n' only.
    float wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    // BCP 47 ("ja", "pt-BR"): picks fonts where a script is drawn differently per language, and
    // the language's forms when shaping.
    std::string_view language = "en";
};

struct LaidGlyph {
    uint32_t font;  // an index into the set's fonts
    uint32_t glyph; // a glyph index of that font
    // The pen position on the baseline: x right, y down from the top of the block.
    float x, y;
};

// One glyph's picture placed: corners x right, y down from the block's top-left, in the
// caller's units; texture coordinates with v = 0 the top row; and the atlas page.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    uint32_t page;
};

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    // A copy has the same glyphs and a shaping buffer of its own.
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    void Build(const FontSet& fonts, std::string_view utf8, const TextLayoutSettings& settings);

    const std::vector<LaidGlyph>& Glyphs() const { return glyphs; }
    // The widest line's width and every line's height together.
    Vector2 Size() const { return size; }
    size_t LineCount() const { return lines.size(); }
    // Caller's units per em, and the first line's baseline below the top.
    float EmSize() const { return emSize; }
    float Ascent() const { return ascent; }
    // Whether the text's first strong letter is of a right-to-left script.
    bool RightToLeft() const { return rightToLeft; }
    // Whether a word longer than the width had to break inside itself.
    bool BrokeWords() const { return brokeWords; }

    // The glyphs' pictures for text drawn `pixelsPerUnit` screen pixels to the caller's unit,
    // rasterised (once) at the atlas step that gives every pixel a texel; `out` is replaced.
    void Quads(const FontSet& fonts, float pixelsPerUnit, std::vector<GlyphQuad>& out) const;

private:
    struct Line {
        size_t firstGlyph;
        float width;
    };
    struct Shaped {
        uint32_t font, glyph, cluster;
        float advance, offsetX, offsetY;
    };
    struct Run {
        size_t first, end;         // codepoints
        size_t firstGlyph, glyphEnd;
        uint32_t font;
        int level;
    };
    void LayParagraph(const FontSet& fonts, const TextLayoutSettings& settings, float& top);
    void PlaceLine(size_t a, size_t b, float baseline);

    std::vector<LaidGlyph> glyphs;
    std::vector<Line> lines;
    Vector2 size{0, 0};
    float emSize = 0, ascent = 0, lineHeight = 0;
    bool rightToLeft = false;
    bool brokeWords = false;
    // Per paragraph, kept for their storage.
    std::vector<uint32_t> codepoints, scripts, fontOf;
    std::vector<int> levels;
    std::vector<float> advances;
    std::vector<uint8_t> clusterStart;
    std::vector<Shaped> shaped;
    std::vector<Run> runs, slices;
    std::vector<std::pair<size_t, size_t>> lineRanges;
    hb_buffer_t* buffer = nullptr;
};

} // namespace engine
