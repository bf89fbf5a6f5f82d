// The pictures of every glyph drawn so far, rasterised once per font, glyph and size and packed
// into atlas pages (RGBA, white with the glyph's coverage as alpha, so text takes any vertex
// colour). Each page also holds a block of opaque white, so plain-colour quads can share a draw
// call with text. Sizes come from a ladder of steps in pixels to the em, each text drawn from
// the smallest step at least as large as it is on screen: every screen pixel has at least one
// texel, and a text that grows or shrinks (a pop-up's scale animation) reuses a few sizes.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;
    // The largest step; larger text is drawn from it, scaled up.
    static constexpr float LargestStep = 256;

    struct Glyph {
        uint32_t page = 0;
        // Texture coordinates (v = 0 is the top row); empty for a glyph with no ink (a space).
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        // The bitmap in pixels of its step: from the pen position to its left edge, from the
        // baseline up to its top row, and its size.
        float left = 0, top = 0, width = 0, height = 0;
        float step = 0;
    };

    static GlyphAtlas& Instance();

    // The step to rasterise text drawn at `emPixels` pixels to the em.
    static float StepFor(float emPixels);
    // The glyph at `step` pixels to the em, rasterised on first use.
    const Glyph& Find(Font& font, uint32_t glyphIndex, float step);

    size_t PageCount() const { return pages.size(); }
    const std::shared_ptr<Texture>& Page(uint32_t page);
    // The centre of the white block of every page (v = 0 is the top row).
    Vector2 WhiteUV() const;
    // The page that is this texture, or null.
    std::shared_ptr<Texture> FindPage(const Texture* texture) const;

private:
    GlyphAtlas() = default;
    struct Shelf {
        int y, height, x;
    };
    struct PageSpace {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    uint32_t AddPage();
    bool Place(uint32_t page, int width, int height, int& x, int& y);

    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<PageSpace> space;
    std::unordered_map<uint64_t, Glyph> glyphs;
};

} // namespace engine
