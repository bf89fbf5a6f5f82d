/*
 * Rasterises glyphs on first use and packs them into shared texture pages. `Find` looks a glyph up
 * by font, step and index; on a miss it renders it, has `Place` reserve a spot, writes the
 * coverage into the page's alpha and stores the result. `pages` and `space` grow together in
 * `AddPage`, so one index serves both. Pages are filled in shelves, rows of fixed height that take
 * glyphs from left to right.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pixels to the em, each about an eighth above the one before.
constexpr float kSteps[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 34, 38, 42, 47, 53, 60, 67, 75, 84, 94,
                            106, 119, 134, 150, 169, 190, 214, 240, GlyphAtlas::LargestStep};
// Aligned to its own size, so the smaller mip levels keep a white texel.
constexpr int kWhiteSize = 8;
// A pixel between glyphs, so that filtering never reads a neighbour.
constexpr int kPadding = 1;

uint64_t KeyOf(const Font& font, uint32_t glyph, float step) {
    // The font id starts at bit 40, the step's index takes bits 32 to 39 and the glyph the low 32.
    // For font 2, step 12 and glyph 5 that is 2, 2 and 5. The search needs `kSteps` in ascending
    // order.
    const auto stepIndex = static_cast<uint64_t>(std::lower_bound(std::begin(kSteps), std::end(kSteps), step) - std::begin(kSteps));
    return (font.Id() << 40) ^ (stepIndex << 32) ^ glyph;
}

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

float GlyphAtlas::StepFor(float emPixels) {
    // 13 pixels gives step 14, 14 gives 14, and 300 falls through to 256.
    for (float s : kSteps)
        if (s >= emPixels) return s;
    return LargestStep;
}

uint32_t GlyphAtlas::AddPage() {
    std::vector<uint8_t> rgba(static_cast<size_t>(PageSide) * PageSide * 4, 255);
    // Only alpha is cleared: the colour stays white, so filtering at a glyph's edge does not blend
    // in a dark fringe.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (int y = 0; y < kWhiteSize; ++y)
        for (int x = 0; x < kWhiteSize; ++x) rgba[(static_cast<size_t>(y) * PageSide + static_cast<size_t>(x)) * 4 + 3] = 255;
    auto page = Texture::Create2D(PageSide, PageSide, std::move(rgba), "Glyphs " + std::to_string(pages.size()));
    page->SetWrap(WrapMode::Clamp);
    pages.push_back(std::move(page));
    PageSpace s;
    // The white block sits at the start of the first shelf.
    s.shelves.push_back({0, kWhiteSize + kPadding, kWhiteSize + kPadding});
    // Shelves begin at row 9, below the 8 rows of white and their padding.
    s.nextY = kWhiteSize + kPadding;
    space.push_back(std::move(s));
    return static_cast<uint32_t>(pages.size() - 1);
}

// Makes pages up to the one asked for, so the white block can be had before any text. The
// reference points into `pages`, and a later `AddPage` may invalidate it.
const std::shared_ptr<Texture>& GlyphAtlas::Page(uint32_t page) {
    while (pages.size() <= page) AddPage();
    return pages[page];
}

Vector2 GlyphAtlas::WhiteUV() const {
    // 4 / 1024: the middle of the block, as far as possible from the clear texels around it.
    constexpr float centre = kWhiteSize * 0.5f / PageSide;
    return {centre, centre};
}

std::shared_ptr<Texture> GlyphAtlas::FindPage(const Texture* texture) const {
    for (const auto& p : pages)
        if (p.get() == texture) return p;
    return nullptr;
}

bool GlyphAtlas::Place(uint32_t page, int width, int height, int& x, int& y) {
    PageSpace& s = space[page];
    // Padding counts towards the fit. A shelf 30 high takes padded heights from 19 to 30, since 19
    // * 3 = 57 = 30 * 2 - 3; a lower glyph goes to another shelf or starts one.
    const int w = width + kPadding, h = height + kPadding;
    // The lowest shelf it fits on without wasting more than a third of the shelf's height.
    for (Shelf& shelf : s.shelves)
        if (h <= shelf.height && h * 3 >= shelf.height * 2 - 3 && shelf.x + w <= PageSide) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += w;
            return true;
        }
    if (s.nextY + h > PageSide || w > PageSide) return false;
    // The shelf keeps this glyph's padded height for good, and its next free column is just past
    // the glyph.
    s.shelves.push_back({s.nextY, h, w});
    x = 0;
    y = s.nextY;
    s.nextY += h;
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font& font, uint32_t glyphIndex, float step) {
    const uint64_t key = KeyOf(font, glyphIndex, step);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Glyph g;
    g.step = step;
    FontFace::GlyphBitmap bitmap;
    // A glyph that fails to render or has no ink skips this block and is still stored, with zero
    // size, so it is not rasterised again.
    if (font.Render(glyphIndex, step, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
        if (pages.empty()) AddPage();
        // Only the newest page is tried; room left on earlier ones is not used.
        uint32_t page = static_cast<uint32_t>(pages.size() - 1);
        int x = 0, y = 0;
        if (!Place(page, bitmap.width, bitmap.height, x, y)) {
            page = AddPage();
            Place(page, bitmap.width, bitmap.height, x, y);
        }
        Texture& texture = *pages[page];
        std::vector<uint8_t>& rgba = texture.EditPixels();
        for (int row = 0; row < bitmap.height; ++row)
            for (int col = 0; col < bitmap.width; ++col)
                rgba[(static_cast<size_t>(y + row) * PageSide + static_cast<size_t>(x + col)) * 4 + 3] =
                    bitmap.coverage[static_cast<size_t>(row) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(col)];
        texture.MarkEdited();
        constexpr float side = PageSide;
        g.page = page;
        // The padding is left out: a glyph 20 wide at column 100 spans 100 / 1024 to 120 / 1024.
        g.u0 = static_cast<float>(x) / side;
        g.v0 = static_cast<float>(y) / side;
        g.u1 = static_cast<float>(x + bitmap.width) / side;
        g.v1 = static_cast<float>(y + bitmap.height) / side;
        g.left = static_cast<float>(bitmap.left);
        g.top = static_cast<float>(bitmap.top);
        g.width = static_cast<float>(bitmap.width);
        g.height = static_cast<float>(bitmap.height);
    }
    // References to map elements survive later insertions, and nothing here erases entries.
    return glyphs.emplace(key, g).first->second;
}

} // namespace engine
