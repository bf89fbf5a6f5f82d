/*
 * Reads a font file once and opens it twice, for rasterising through `FontFace` and for shaping
 * through HarfBuzz. `Load` builds the whole object or returns null, so the other methods can use
 * `raster` without testing it. `Render` changes the rasteriser's current size, which stays set for
 * the next call.
 */
#include "engine/text/Font.h"

#include <hb.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

uint64_t NextFontId() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > FontFace::MaxFileBytes) {
        // The rasteriser says why in its own words.
        FontFace::Open(path, 64, error);
        if (error.empty()) error = "cannot read font file " + path;
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<FontFace> raster = FontFace::Open(bytes, path, 64, error);
    if (!raster) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->path = path;
    font->id = NextFontId();
    font->bytes = std::move(bytes);
    // HarfBuzz gets a view of the bytes, not a copy, so they are moved into the font first and
    // must not change or be freed while `shaper` exists.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(font->bytes.data()),
                                     static_cast<unsigned>(font->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // Only this function's reference is dropped: the face keeps the blob, and the font below keeps
    // the face.
    hb_blob_destroy(blob);
    font->unitsPerEm = static_cast<int>(hb_face_get_upem(face));
    font->shaper = hb_font_create(face);
    hb_face_destroy(face);
    if (font->unitsPerEm <= 0) {
        error = "not a usable font: " + path + " (no units per em)";
        return nullptr;
    }
    hb_font_set_scale(font->shaper, font->unitsPerEm, font->unitsPerEm);
    // The rasteriser's metrics, in ems: the same numbers the glyphs are drawn with.
    const float em = raster->EmPixels();
    const FontFace::Metrics& m = raster->VerticalMetrics();
    // Pixels divided by pixels to the em: an ascent of 48 at 64 pixels becomes 0.75.
    font->ascent = m.ascent / em;
    font->descent = m.descent / em;
    font->lineGap = m.lineGap / em;
    font->raster = std::move(raster);
    return font;
}

Font::~Font() {
    // Members are destroyed after this body, so `bytes` still exists while HarfBuzz lets go of it.
    if (shaper) hb_font_destroy(shaper);
}

// Index 0 is the font's missing-glyph picture.
bool Font::HasGlyph(uint32_t codepoint) const { return raster->GlyphIndex(codepoint) != 0; }

bool Font::Render(uint32_t glyphIndex, float emPixels, FontFace::GlyphBitmap& out) {
    if (raster->EmPixels() != emPixels && !raster->SetEmPixels(emPixels)) return false;
    return raster->Render(glyphIndex, out);
}

} // namespace engine
