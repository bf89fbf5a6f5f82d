// One font file (TrueType or OpenType) as text needs it: HarfBuzz shapes strings with it into
// positioned glyphs (kerning, ligatures, the joined forms of Arabic), and FreeType rasterises
// those glyphs at any size. Both read the file's bytes, and both are made for files from
// anywhere. Sizes are given in pixels to the em, so that faces of different designs set side by
// side (a Latin face and a Japanese fallback) keep their letters in proportion.
#pragma once

#include "engine/render/FontFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct hb_buffer_t;

namespace engine {

class Font {
public:
    // Null with the reason in `error` when the file cannot be read or is not a usable font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The file it was read from, for messages.
    const std::string& Path() const { return path; }
    // Unique for the whole run, so that caches can tell fonts apart after one is gone.
    uint64_t Id() const { return id; }
    // Ascent above and descent below the baseline (negative) and the gap between lines, in ems.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineGap() const { return lineGap; }
    bool HasGlyph(uint32_t codepoint) const;

    // The HarfBuzz font, scaled to one unit per design unit: positions divided by UnitsPerEm()
    // are ems.
    hb_font_t* Shaper() const { return shaper; }
    int UnitsPerEm() const { return unitsPerEm; }
    // The glyph rasterised at `emPixels` pixels to the em; false when it cannot be.
    bool Render(uint32_t glyphIndex, float emPixels, FontFace::GlyphBitmap& out);

private:
    Font() = default;

    std::string path;
    uint64_t id = 0;
    std::unique_ptr<FontFace> raster;
    std::vector<uint8_t> bytes; // HarfBuzz reads the face from them for as long as it is open
    hb_font_t* shaper = nullptr;
    int unitsPerEm = 0;
    float ascent = 0, descent = 0, lineGap = 0;
};

} // namespace engine
