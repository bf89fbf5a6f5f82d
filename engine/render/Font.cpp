/*
 * Bakes Latin-1 glyphs into an atlas and turns UTF-8 text into quads over it. `Default` picks a
 * height, looks in the shared list of bakes and calls `Load` only on a miss. `Layout` and
 * `Measure` both decode through `NextCodepoint` and `Find` and move the pen by the same rules, so
 * a change to one must be made in the other. The list of bakes has no lock, so `Default` and
 * `FindAtlas` belong on one thread.
 */
#include "engine/render/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Decodes one codepoint and moves `i` past it; `i` must be below `s.size()`. At least one byte is
// consumed even for bad input, so the callers' loops end. For 'é', bytes C3 A9: 0xC3 & 0x1F = 3,
// then 3 << 6 | 0x29 = 233.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0) return '?';
    uint32_t cp = b & (0x3F >> extra);
    while (extra-- > 0) {
        // The offending byte is not consumed, so it is decoded afresh as the start of the next
        // character.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

} // namespace

namespace {

// Must stay ascending, since `Default` takes the first height that is large enough: 60 gives 96,
// and 200 falls back to 144.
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
    // Exact float comparison works because both heights come from `Heights`. A null font is a hit
    // too, so a failed load is not tried again.
    for (const Bake& b : Bakes())
        if (b.height == height && b.folder == folder) return b.font;
    std::string error;
    std::shared_ptr<Font> font = Load(folder + "/" + DefaultPath, height, &error);
    if (!font) Log::Error("Font: " + error);
    Bakes().push_back({folder, height, font});
    return font;
}

std::shared_ptr<Texture> Font::FindAtlas(const Texture* texture) {
    for (const Bake& b : Bakes())
        if (b.font && b.font->Atlas().get() == texture) return b.font->Atlas();
    return nullptr;
}

std::shared_ptr<Font> Font::Load(const std::string& path, float pixelHeight, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font file " + path;
        return nullptr;
    }
    // `info` points into these bytes instead of copying them, so they must outlive its last use
    // below.
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.size() < 12 || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        if (error) *error = "not a TrueType font: " + path;
        return nullptr;
    }
    // The white block is aligned to its own size, so the smaller mip levels keep a white texel.
    constexpr int whiteSize = 8;
    // The smallest atlas the glyphs fit in, from 1024 x 512 up, doubling each side in turn.
    int atlasWidth = 1024, atlasHeight = 512, whiteRow = 0;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_bakedchar> baked(CharCount);
    for (;;) {
        coverage.assign(static_cast<size_t>(atlasWidth) * static_cast<size_t>(atlasHeight), 0);
        // The baker answers the first row it left free, or how many glyphs fitted (negative) when
        // they did not all fit; then the rest of `baked` is unset.
        const int freeRow = stbtt_BakeFontBitmap(data.data(), 0, pixelHeight, coverage.data(), atlasWidth, atlasHeight,
                                                 static_cast<int>(FirstChar), static_cast<int>(CharCount), baked.data());
        // Rounds the first free row up to a multiple of 8: 101 becomes 104.
        whiteRow = (std::max(freeRow, 0) + whiteSize - 1) / whiteSize * whiteSize;
        if (freeRow > 0 && whiteRow + whiteSize <= atlasHeight) break;
        // The sizes go 1024 x 512, 1024 x 1024, 2048 x 1024 and so on; 4096 x 4096 is the last one
        // tried.
        if (atlasWidth >= MaxAtlasSide && atlasHeight >= MaxAtlasSide) {
            if (error) *error = "font atlas too small for " + path + " at " + std::to_string(pixelHeight) + " pixels";
            return nullptr;
        }
        if (atlasHeight < atlasWidth) atlasHeight *= 2;
        else atlasWidth *= 2;
    }
    for (int y = whiteRow; y < whiteRow + whiteSize; ++y)
        std::fill_n(coverage.begin() + static_cast<std::ptrdiff_t>(y) * atlasWidth, whiteSize, static_cast<unsigned char>(255));
    auto font = std::shared_ptr<Font>(new Font());
    font->pixelHeight = pixelHeight;
    const auto width = static_cast<float>(atlasWidth), height = static_cast<float>(atlasHeight);
    font->whiteUV = {whiteSize * 0.5f / width, (static_cast<float>(whiteRow) + whiteSize * 0.5f) / height};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    font->ascent = static_cast<float>(ascent) * scale;
    // `descent` is negative below the baseline, so subtracting it adds its depth. With ascent
    // 1900, descent -500 and gap 100 at 48 pixels, the scale is 48 / 2400 = 0.02 and the line is
    // 50 pixels high.
    font->lineHeight = static_cast<float>(ascent - descent + gap) * scale;
    // The order matters: `Find` indexes `glyphs` by codepoint minus `FirstChar`.
    for (const stbtt_bakedchar& b : baked) {
        font->glyphs.push_back({b.xoff, b.yoff, b.xoff + static_cast<float>(b.x1 - b.x0), b.yoff + static_cast<float>(b.y1 - b.y0),
                                static_cast<float>(b.x0) / width, static_cast<float>(b.y0) / height,
                                static_cast<float>(b.x1) / width, static_cast<float>(b.y1) / height, b.xadvance});
    }
    // White texels with the glyph coverage as alpha, so text takes any vertex colour.
    std::vector<uint8_t> rgba(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = coverage[i];
    }
    font->atlas = Texture::Create2D(atlasWidth, atlasHeight, std::move(rgba), "Font " + path);
    font->atlas->SetWrap(WrapMode::Clamp);
    return font;
}

// Never null: codepoints outside 32..255 get the '?' glyph. 'é' (233) is entry 201.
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
        // A blank glyph such as the space makes no quad but still moves the pen, so quads cannot
        // be matched to characters by index.
        if (g->x1 > g->x0)
            quads.push_back({penX + g->x0, penY + g->y0, penX + g->x1, penY + g->y1, g->u0, g->v0, g->u1, g->v1});
        penX += g->advance;
    }
    // The last line has no newline to close it; empty text therefore counts as one line of width
    // 0.
    endLine();
    if (alignment != TextAlignment::Left) {
        for (size_t l = 0; l < lines.size(); ++l) {
            const size_t end = l + 1 < lines.size() ? lines[l + 1].first : quads.size();
            // With a widest line of 100 and this one 60, centring shifts by 20 and right alignment
            // by 40.
            const float shift = (widest - lines[l].second) * (alignment == TextAlignment::Center ? 0.5f : 1.0f);
            for (size_t q = lines[l].first; q < end; ++q) {
                quads[q].x0 += shift;
                quads[q].x1 += shift;
            }
        }
    }
    size = {widest, lineHeight * static_cast<float>(lines.size())};
}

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
    // The last line has not been compared yet, hence the max here.
    return {std::max(widest, penX), lineHeight * static_cast<float>(lines)};
}

} // namespace engine
