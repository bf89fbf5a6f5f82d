// A font baked at one pixel height into one texture atlas (Latin-1), its glyphs rasterised by
// `FontFace` (FreeType), with the layout of a text as textured quads. Used by 3D text, the frame statistics overlay and any screen text. The
// atlas also holds a small block of opaque white, so plain-colour quads can share a draw call
// with text. The game's font ships in its content and is baked at a few heights, so that text
// of any size is drawn from a bake about as large as it is on screen.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct GlyphQuad {
    // Position in pixels of the baked size, x right and y down from the text's top-left corner.
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

class Font {
public:
    static constexpr const char* DefaultPath = "Fonts/DejaVuSans.ttf";
    static constexpr float DefaultHeight = 48;

    // The content's font (`DefaultPath` in the content folder) baked at `DefaultHeight`, loaded
    // once per content folder; null (after one log line) when missing.
    static std::shared_ptr<Font> Default();
    // The content's font baked for text drawn `pixelHeight` pixels tall: the smallest bake at
    // least that tall, or the largest.
    static std::shared_ptr<Font> Default(float pixelHeight);
    // The heights the content's font is baked at, smallest first.
    static std::span<const float> BakedHeights();
    // The atlas among the content's loaded bakes that is this texture, or null.
    static std::shared_ptr<Texture> FindAtlas(const Texture* texture);
    // Null with the reason in `error` when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, float pixelHeight, std::string* error = nullptr);

    float PixelHeight() const { return pixelHeight; }
    float LineHeight() const { return lineHeight; }
    const std::shared_ptr<Texture>& Atlas() const { return atlas; }
    // The centre of the atlas's white block (v = 0 is the top row): a quad with this uv at every
    // corner draws its vertex colour.
    Vector2 WhiteUV() const { return whiteUV; }

    // Lays out UTF-8 text (lines split at '\n'); `size` receives the block's width and height.
    std::vector<GlyphQuad> Layout(std::string_view utf8, TextAlignment alignment, Vector2& size) const;
    // The same into `out` (cleared first), which keeps its storage from call to call.
    void Layout(std::string_view utf8, TextAlignment alignment, Vector2& size, std::vector<GlyphQuad>& out) const;
    // The width and height the layout of `utf8` would take, without making its quads.
    Vector2 Measure(std::string_view utf8) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;   // offsets from the pen position, pixels
        float u0, v0, u1, v1;
        float advance;
    };
    const Glyph* Find(uint32_t codepoint) const;

    float pixelHeight = 0;
    float lineHeight = 0;
    float ascent = 0;
    Vector2 whiteUV{0, 0};
    std::vector<Glyph> glyphs; // codepoints FirstChar .. FirstChar + count - 1
    std::shared_ptr<Texture> atlas;
    static constexpr int MaxAtlasSide = 4096;
    static constexpr uint32_t FirstChar = 32;
    static constexpr uint32_t CharCount = 224;
};

} // namespace engine
