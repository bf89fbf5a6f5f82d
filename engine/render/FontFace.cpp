/*
 * Opens a font held in memory with FreeType, scales it and hands out its glyphs as tightly packed
 * coverage bitmaps. The path form of Open reads the file and passes its bytes to the other, which
 * checks the face before it builds a FontFace. ApplyEmPixels sets the size and the metrics that
 * follow from it, and Render works at the size set last. Render is const yet overwrites the face's
 * single glyph slot, so calls on one face must not overlap.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

// The face belongs to the library, so it is released first. Either may still be null when Open
// gives up early.
struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// A glyph wider or taller than this many pixel heights is not a letter of ours.
constexpr float MaxGlyphHeights = 4;

// FreeType can be built without its error texts; it then returns null here and the number is shown
// instead.
std::string FreeTypeError(FT_Error error) {
    const char* text = FT_Error_String(error);
    return text ? text : "FreeType error " + std::to_string(error);
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, float pixelHeight, std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read font file " + path;
        return nullptr;
    }
    // Checked before reading, so that an oversized file is not loaded into memory just to be
    // refused.
    if (size > MaxFileBytes) {
        error = path + ": the file is " + std::to_string(size >> 20) + " MB, larger than the " +
                std::to_string(MaxFileBytes >> 20) + " MB a font may be";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read font file " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Open(std::move(bytes), path, pixelHeight, error);
}

std::unique_ptr<FontFace> FontFace::Open(std::vector<uint8_t> bytes, const std::string& name, float pixelHeight,
                                         std::string& error) {
    // Written as a negated range so that NaN is refused as well.
    if (!(pixelHeight >= 1 && pixelHeight <= 1024)) {
        error = name + ": cannot bake a font " + std::to_string(pixelHeight) + " pixels tall";
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    if (const FT_Error e = FT_Init_FreeType(&handles->library)) {
        error = "cannot start FreeType (" + FreeTypeError(e) + ")";
        return nullptr;
    }
    // FreeType keeps pointing into `bytes` instead of copying them. Moving the vector into the
    // FontFace below leaves its buffer at the same address, so the face can go on reading it.
    if (const FT_Error e = FT_New_Memory_Face(handles->library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0,
                                              &handles->face)) {
        error = "not a font: " + name + " (" + FreeTypeError(e) + ")";
        return nullptr;
    }
    FT_Face face = handles->face;
    const int height = face->ascender - face->descender;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->ascender <= 0 || height <= 0) {
        error = "not a usable font: " + name + " (no outlines or no vertical metrics)";
        return nullptr;
    }
    // Ascent to descent fills the pixel height, as text is measured throughout the engine.
    const double emPixels = pixelHeight * double(face->units_per_EM) / height;
    std::unique_ptr<FontFace> made(new FontFace(std::move(handles), std::move(bytes), pixelHeight));
    if (!made->ApplyEmPixels(emPixels)) {
        error = "not a usable font: " + name + " (it cannot be scaled)";
        return nullptr;
    }
    return made;
}

bool FontFace::SetEmPixels(float value) {
    if (!(value >= 1 && value <= 1024)) return false;
    return ApplyEmPixels(value);
}

// With 1000 units to the em, an ascender of 900 and a descender of -300, a 48 pixel font gets 40
// pixels to the em: the scale is 0.04, the ascent 36 and the descent -12.
bool FontFace::ApplyEmPixels(double value) {
    FT_Face face = handles->face;
    // FreeType takes the size in 64ths of a point, and at 72 dpi a point is one pixel. Returning
    // before the fields change keeps the old metrics on failure.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(value * 64)), 72, 72) != 0) return false;
    const float scale = static_cast<float>(value / face->units_per_EM);
    const int height = face->ascender - face->descender;
    emPixels = static_cast<float>(value);
    pixelHeight = static_cast<float>(height) * scale;
    metrics.ascent = static_cast<float>(face->ascender) * scale;
    metrics.descent = static_cast<float>(face->descender) * scale;
    metrics.lineGap = std::max(0.0f, static_cast<float>(face->height - height) * scale);
    return true;
}

FontFace::FontFace(std::unique_ptr<Handles> h, std::vector<uint8_t> b, float height)
    : handles(std::move(h)), bytes(std::move(b)), pixelHeight(height) {}

// Defined here because `Handles` is only complete in this file.
FontFace::~FontFace() = default;

uint32_t FontFace::GlyphIndex(uint32_t codepoint) const { return FT_Get_Char_Index(handles->face, codepoint); }

bool FontFace::Render(uint32_t glyphIndex, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    FT_Face face = handles->face;
    // Unhinted: the outlines keep their shapes and spacing at every bake height.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    const float limit = pixelHeight * MaxGlyphHeights;
    // The advance is a 16.16 fixed-point number, so 688128 means 10.5 pixels.
    out.advance = std::clamp(static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f, 0.0f, limit);
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    // Measured before rendering, so that a lying outline is never rasterised at its size.
    FT_BBox box;
    // The control box is cheap to get and encloses the outline. It is in 64ths of a pixel, hence
    // the limit times 64: a 48 pixel font allows 192 pixels, or 12288 units.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    if (static_cast<float>(box.xMax - box.xMin) > limit * 64 || static_cast<float>(box.yMax - box.yMin) > limit * 64)
        return true;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < static_cast<int>(bitmap.width) ||
        static_cast<float>(bitmap.width) > limit ||
        static_cast<float>(bitmap.rows) > limit)
        return true;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows in FreeType's buffer are `pitch` bytes apart and may be padded; the copy packs them
    // `width` apart, which is how Font indexes them.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, out.width,
                    out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    return true;
}

} // namespace engine
