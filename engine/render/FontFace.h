// One face of a font file (TrueType or OpenType), read through FreeType, which is made and
// fuzzed for files from anywhere: its vertical metrics and its glyphs rasterised as coverage
// bitmaps at one pixel height. It works in glyph indices, so that a text shaper can hand it the
// glyphs it chose; `Font` bakes its atlas from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
public:
    // Far above any font the game ships (DejaVu Sans is 0.75 MB).
    static constexpr size_t MaxFileBytes = 32u << 20;

    struct Metrics {
        float ascent = 0;   // pixels above the baseline
        float descent = 0;  // pixels below it, negative
        float lineGap = 0;
    };
    // One glyph's coverage, a byte per pixel, rows from the top.
    struct GlyphBitmap {
        int width = 0, height = 0;
        int left = 0;         // from the pen position to the bitmap's left edge, pixels
        int top = 0;          // from the baseline up to the bitmap's top row, pixels
        float advance = 0;    // how far the pen moves, pixels
        std::vector<uint8_t> coverage;
    };

    // Opens the first face of the file at `path`, scaled so that ascent minus descent is
    // `pixelHeight` pixels; null with the reason in `error` when it cannot be used.
    static std::unique_ptr<FontFace> Open(const std::string& path, float pixelHeight, std::string& error);
    // The same on the file's bytes; `name` names it in errors.
    static std::unique_ptr<FontFace> Open(std::vector<uint8_t> bytes, const std::string& name, float pixelHeight,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Metrics& VerticalMetrics() const { return metrics; }
    // Pixels to the em at the current size; the em is the size the font is designed on.
    float EmPixels() const { return emPixels; }
    // Rasterises from now on at `emPixels` pixels to the em (the metrics follow); false, keeping
    // the size, outside 1 to 1024 pixels.
    bool SetEmPixels(float emPixels);
    // 0 (the face's "missing glyph") when the face has no glyph for `codepoint`.
    uint32_t GlyphIndex(uint32_t codepoint) const;
    // False when the glyph cannot be rendered; a glyph larger than a few times the pixel height
    // (a lying outline) comes back empty, with its advance kept within the same bound.
    bool Render(uint32_t glyphIndex, GlyphBitmap& out) const;

private:
    struct Handles;
    FontFace(std::unique_ptr<Handles> handles, std::vector<uint8_t> bytes, float pixelHeight);

    std::unique_ptr<Handles> handles;
    std::vector<uint8_t> bytes; // FreeType reads the face from them for as long as it is open
    bool ApplyEmPixels(double value);

    float pixelHeight;
    float emPixels = 0;
    Metrics metrics;
};

} // namespace engine
