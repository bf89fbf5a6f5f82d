/*
 * Packs the glyph bitmaps that FontFace rasterises into one RGBA atlas and turns UTF-8 text into
 * quads that point into it. Load renders the glyphs first, finds the smallest atlas that holds
 * them, then copies them in and records a Glyph for each codepoint in order. Default puts a cache,
 * keyed by content folder and height, in front of Load. Layout and Measure decode with
 * NextCodepoint and look glyphs up with Find, so that they agree on a text's size.
 */
#include "engine/render/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/FontFace.h"


#include <algorithm>

namespace engine {
namespace {

// Reads the character at `i`, which must be inside `s`, and moves `i` at least one byte on, so the
// callers' loops end. The first byte tells how many continuation bytes follow, each adding six
// bits: C3 A9 has one, keeps 3 from the first byte and gives 3 * 64 + 41 = 233. A stray
// continuation byte reads as '?'.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0) return '?';
    uint32_t cp = b & (0x3F >> extra);
    while (extra-- > 0) {
        // The offending byte is not consumed, so the next call starts on it and a letter after a
        // cut-off sequence is still drawn.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

} // namespace

namespace {

// In rising order: Default takes the first height that is large enough and falls back on the last,
// so 50 gives 96 and 200 gives 144.
constexpr float Heights[] = {Font::DefaultHeight, 96, 144};

// Every bake asked for so far, a miss included, so a missing font is reported once per folder.
struct Bake {
    std::string folder;
    float height;
    std::shared_ptr<Font> font;
};
std::vector<Bake>& Bakes() {
    static std::vector<Bake> bakes;
    return bakes;
}

} // namespace

std::span<const float> Font::BakedHeights() { return Heights; }

std::shared_ptr<Font> Font::Default() { return Default(DefaultHeight); }

std::shared_ptr<Font> Font::Default(float pixelHeight) {
    float height = Heights[std::size(Heights) - 1];
    for (float h : Heights)
        if (h >= pixelHeight) {
            height = h;
            break;
        }
    const std::string& folder = Resources::ContentFolder();
    for (const Bake& b : Bakes())
        if (b.height == height && b.folder == folder) return b.font;
    std::string error;
    std::shared_ptr<Font> font = Load(folder + "/" + DefaultPath, height, &error);
    if (!font) Log::Error("Font: " + error);
    Bakes().push_back({folder, height, font});
    return font;
}

// Turns a bare texture pointer back into an owning one by comparing addresses. A font made by
// calling Load directly is not in the list, so its atlas gives null.
std::shared_ptr<Texture> Font::FindAtlas(const Texture* texture) {
    for (const Bake& b : Bakes())
        if (b.font && b.font->Atlas().get() == texture) return b.font->Atlas();
    return nullptr;
}

std::shared_ptr<Font> Font::Load(const std::string& path, float pixelHeight, std::string* error) {
    std::string reason;
    std::unique_ptr<FontFace> face = FontFace::Open(path, pixelHeight, reason);
    if (!face) {
        if (error) *error = reason;
        return nullptr;
    }
    std::vector<FontFace::GlyphBitmap> bitmaps(CharCount);
    // A glyph that fails to render is left with an empty bitmap, which takes no pixels in the
    // atlas and makes no quad, so one bad glyph does not fail the font.
    for (uint32_t i = 0; i < CharCount; ++i) face->Render(face->GlyphIndex(FirstChar + i), bitmaps[i]);
    // The white block is aligned to its own size, so the smaller mip levels keep a white texel.
    constexpr int whiteSize = 8;
    // A pixel between glyphs, so that filtering never reads a neighbour.
    constexpr int padding = 1;
    // The smallest atlas the glyphs fit in, from 1024 x 512 up, doubling each side in turn.
    int atlasWidth = 1024, atlasHeight = 512, whiteRow = 0;
    std::vector<std::pair<int, int>> places(CharCount);
    for (;;) {
        // Rows of glyphs in codepoint order, each row as tall as its tallest glyph.
        int x = padding, y = padding, rowHeight = 0;
        // A larger atlas changes where the rows wrap, so each try places the glyphs again from the
        // start.
        bool fits = true;
        for (uint32_t i = 0; i < CharCount && fits; ++i) {
            const FontFace::GlyphBitmap& b = bitmaps[i];
            if (x + b.width + padding > atlasWidth) {
                x = padding;
                y += rowHeight + padding;
                rowHeight = 0;
            }
            fits = b.width + 2 * padding <= atlasWidth && y + b.height + padding <= atlasHeight;
            places[i] = {x, y};
            x += b.width + padding;
            rowHeight = std::max(rowHeight, b.height);
        }
        // Rounds up to a multiple of 8: if the last row and its padding end at 301, (301 + 7) / 8
        // * 8 gives 304.
        whiteRow = (y + rowHeight + padding + whiteSize - 1) / whiteSize * whiteSize;
        if (fits && whiteRow + whiteSize <= atlasHeight) break;
        // Growth goes 1024 x 1024, 2048 x 1024 and so on up to 4096 x 4096; a font that does not
        // fit there is refused.
        if (atlasWidth >= MaxAtlasSide && atlasHeight >= MaxAtlasSide) {
            if (error) *error = "font atlas too small for " + path + " at " + std::to_string(pixelHeight) + " pixels";
            return nullptr;
        }
        if (atlasHeight < atlasWidth) atlasHeight *= 2;
        else atlasWidth *= 2;
    }
    // White texels with the glyph coverage as alpha, so text takes any vertex colour.
    std::vector<uint8_t> rgba(static_cast<size_t>(atlasWidth) * static_cast<size_t>(atlasHeight) * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    auto texel = [&](int x, int y) { return (static_cast<size_t>(y) * static_cast<size_t>(atlasWidth) + static_cast<size_t>(x)) * 4 + 3; };
    for (int y = whiteRow; y < whiteRow + whiteSize; ++y)
        for (int x = 0; x < whiteSize; ++x) rgba[texel(x, y)] = 255;
    auto font = std::shared_ptr<Font>(new Font());
    font->pixelHeight = pixelHeight;
    const auto width = static_cast<float>(atlasWidth), height = static_cast<float>(atlasHeight);
    font->whiteUV = {whiteSize * 0.5f / width, (static_cast<float>(whiteRow) + whiteSize * 0.5f) / height};
    const FontFace::Metrics& metrics = face->VerticalMetrics();
    font->ascent = metrics.ascent;
    // The descent is negative, so subtracting it adds: 36 - (-12) + 4 = 52 pixels from line to
    // line.
    font->lineHeight = metrics.ascent - metrics.descent + metrics.lineGap;
    for (uint32_t i = 0; i < CharCount; ++i) {
        const FontFace::GlyphBitmap& b = bitmaps[i];
        const auto [px, py] = places[i];
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                rgba[texel(px + x, py + y)] = b.coverage[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
        // `top` counts up from the baseline while quads count down, hence the sign change.
        const auto x0 = static_cast<float>(b.left), y0 = static_cast<float>(-b.top);
        font->glyphs.push_back({x0, y0, x0 + static_cast<float>(b.width), y0 + static_cast<float>(b.height),
                                static_cast<float>(px) / width, static_cast<float>(py) / height,
                                static_cast<float>(px + b.width) / width, static_cast<float>(py + b.height) / height,
                                b.advance});
    }
    font->atlas = Texture::Create2D(atlasWidth, atlasHeight, std::move(rgba), "Font " + path);
    font->atlas->SetWrap(WrapMode::Clamp);
    return font;
}

// Never null once Load has filled the table: a codepoint outside 32 to 255, a tab for instance,
// shows as '?'.
const Font::Glyph* Font::Find(uint32_t codepoint) const {
    if (codepoint >= FirstChar && codepoint < FirstChar + CharCount) return &glyphs[codepoint - FirstChar];
    return &glyphs['?' - FirstChar];
}

std::vector<GlyphQuad> Font::Layout(std::string_view text, TextAlignment alignment, Vector2& size) const {
    std::vector<GlyphQuad> quads;
    Layout(text, alignment, size, quads);
    return quads;
}

void Font::Layout(std::string_view text, TextAlignment alignment, Vector2& size, std::vector<GlyphQuad>& quads) const {
    quads.clear();
    // First quad of each line, its width; kept so that laying out every frame does not allocate.
    thread_local std::vector<std::pair<size_t, float>> lines;
    lines.clear();
    // The pen runs along the baseline, so starting at the ascent puts the top of the first line at
    // 0.
    float penX = 0, penY = ascent, widest = 0;
    size_t lineStart = 0;
    auto endLine = [&] {
        lines.emplace_back(lineStart, penX);
        widest = std::max(widest, penX);
        lineStart = quads.size();
    };
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            endLine();
            penX = 0;
            penY += lineHeight;
            continue;
        }
        const Glyph* g = Find(cp);
        if (g->x1 > g->x0)
            quads.push_back({penX + g->x0, penY + g->y0, penX + g->x1, penY + g->y1, g->u0, g->v0, g->u1, g->v1});
        penX += g->advance;
    }
    // The last line has no '\n' to close it; an empty text therefore still counts as one line.
    endLine();
    if (alignment != TextAlignment::Left) {
        for (size_t l = 0; l < lines.size(); ++l) {
            const size_t end = l + 1 < lines.size() ? lines[l + 1].first : quads.size();
            // With a widest line of 100, a line of 60 moves by 20 when centred and by 40 when
            // right-aligned.
            const float shift = (widest - lines[l].second) * (alignment == TextAlignment::Center ? 0.5f : 1.0f);
            for (size_t q = lines[l].first; q < end; ++q) {
                quads[q].x0 += shift;
                quads[q].x1 += shift;
            }
        }
    }
    size = {widest, lineHeight * static_cast<float>(lines.size())};
}

// Walks the text as Layout does but only adds up advances. A change to how Layout moves the pen or
// breaks lines has to be made here too, or the two sizes drift apart.
Vector2 Font::Measure(std::string_view text) const {
    float penX = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, penX);
            penX = 0;
            ++lines;
            continue;
        }
        penX += Find(cp)->advance;
    }
    return {std::max(widest, penX), lineHeight * static_cast<float>(lines)};
}

} // namespace engine
