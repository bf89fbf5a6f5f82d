#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentKind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
namespace {

// A graphic already placed in a batch of the canvas being built: where it may touch pixels.
struct Placed {
    Vector2 lo, hi;
    uint32_t batch;
};

// The canvas's placed graphics bucketed by screen cell, so that finding what a graphic overlaps
// looks at its neighbours only.
struct Grid {
    static constexpr float CellSize = 64;
    int columns = 0, rows = 0;
    std::vector<std::vector<uint32_t>> cells;
};

// Everything a build needs between graphics, kept from frame to frame for its storage.
struct Scratch {
    std::vector<Image::Vertex> triangles;
    std::vector<GlyphQuad> glyphs;
    std::vector<UIVertex> pending;
    std::string wrapped, line, candidate;
    std::vector<Placed> placed;
    Grid grid;
    // Along the path from the scene root to the object being walked: the alphas of enabled canvas
    // groups (each object's in reverse component order) with the first that counts, and the
    // rects of enabled masks, outermost first.
    std::vector<float> groupAlphas;
    size_t firstGroup = 0;
    std::vector<UIRect> maskRects;
    std::vector<Canvas*> canvases;
    std::vector<Transform*> ancestors;
};

// What one build is writing to.
struct Pass {
    Scratch& s;
    std::vector<UIDrawBatch>& out;
    size_t used = 0;
    size_t canvasFirst = 0;
    // The default bake: plain colour uses its white block, and small text its glyphs.
    const std::shared_ptr<Font>& font;
    // The font's bakes, by `Font::BakedHeights`, taken when a text first needs one.
    std::shared_ptr<Font> bakes[4];
};

// The bake to draw text `pixels` tall from: the smallest at least that tall (the default when
// that one cannot be had).
const Font& FontFor(Pass& pass, float pixels) {
    const std::span<const float> heights = Font::BakedHeights();
    size_t i = 0;
    while (i + 1 < heights.size() && i + 1 < std::size(pass.bakes) && heights[i] < pixels) ++i;
    if (!pass.bakes[i]) pass.bakes[i] = heights[i] == pass.font->PixelHeight() ? pass.font : Font::Default(heights[i]);
    return pass.bakes[i] ? *pass.bakes[i] : *pass.font;
}

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// How far back a graphic looks for a batch to join: keeps a screen of many clips linear.
constexpr size_t MaxLookBack = 32;

void ResetGrid(Grid& grid) {
    const Vector2 screen = ScreenSizeVector();
    grid.columns = std::max(1, static_cast<int>(std::ceil(screen.x / Grid::CellSize)));
    grid.rows = std::max(1, static_cast<int>(std::ceil(screen.y / Grid::CellSize)));
    const size_t count = static_cast<size_t>(grid.columns * grid.rows);
    if (grid.cells.size() < count) grid.cells.resize(count);
    for (size_t i = 0; i < count; ++i) grid.cells[i].clear();
}

// The cells a rect covers; rects off the screen (or not a number) fall in the border cells.
void CellSpan(const Grid& grid, Vector2 lo, Vector2 hi, int& x0, int& y0, int& x1, int& y1) {
    auto cell = [](float v, int count) {
        return static_cast<int>(std::fmin(std::fmax(std::floor(v / Grid::CellSize), 0.0f), static_cast<float>(count - 1)));
    };
    x0 = cell(lo.x, grid.columns), x1 = cell(hi.x, grid.columns);
    y0 = cell(lo.y, grid.rows), y1 = cell(hi.y, grid.rows);
}

// Edges that only touch do not overlap: no pixel centre is covered by both quads.
bool Overlaps(const Placed& p, Vector2 lo, Vector2 hi) {
    return p.lo.x < hi.x && lo.x < p.hi.x && p.lo.y < hi.y && lo.y < p.hi.y;
}

// Whether a graphic over [lo, hi] overlaps one placed in a batch after `batch`.
bool CoveredAfter(const Scratch& s, uint32_t batch, Vector2 lo, Vector2 hi) {
    int x0, y0, x1, y1;
    CellSpan(s.grid, lo, hi, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (uint32_t id : s.grid.cells[static_cast<size_t>(y * s.grid.columns + x)]) {
                const Placed& p = s.placed[id];
                if (p.batch > batch && Overlaps(p, lo, hi)) return true;
            }
    return false;
}

void Place(Scratch& s, uint32_t batch, Vector2 lo, Vector2 hi) {
    const auto id = static_cast<uint32_t>(s.placed.size());
    s.placed.push_back({lo, hi, batch});
    int x0, y0, x1, y1;
    CellSpan(s.grid, lo, hi, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) s.grid.cells[static_cast<size_t>(y * s.grid.columns + x)].push_back(id);
}

void AddImage(Scratch& s, const Image& image, const RectTransform::Placement& placed, Color color, const Font* font) {
    s.triangles.clear();
    image.BuildTriangles(placed, s.triangles);
    const std::vector<Image::Vertex>& tris = s.triangles;
    // Plain colour samples the font's white block at every corner.
    const bool plain = font && (!image.sprite || !image.sprite->texture);
    auto v = [&](const Image::Vertex& p) { return UIVertex{p.position, plain ? font->WhiteUV() : p.uv, color}; };
    // A rectangle comes as two triangles (a, b, c, a, c, d): one quad. Sweeps stay triangles.
    if (tris.size() == 6 && tris[3].position == tris[0].position && tris[4].position == tris[2].position) {
        s.pending.insert(s.pending.end(), {v(tris[0]), v(tris[1]), v(tris[2]), v(tris[5])});
        return;
    }
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        s.pending.insert(s.pending.end(), {v(tris[i]), v(tris[i + 1]), v(tris[i + 2]), v(tris[i + 2])});
}

// Breaks lines at spaces so that none is wider than `width` (in the font's baked pixels).
const std::string& Wrap(Scratch& s, const Font& font, const std::string& text, float width) {
    if (font.Measure(text).x <= width) return text;
    std::string& out = s.wrapped;
    std::string& line = s.line;
    std::string& candidate = s.candidate;
    out.clear();
    const std::string_view all = text;
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = all.find('\n', start);
        const std::string_view paragraph = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        line.clear();
        size_t pos = 0;
        while (pos <= paragraph.size()) {
            const size_t space = paragraph.find(' ', pos);
            const std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
            candidate.assign(line);
            if (!line.empty()) candidate += ' ';
            candidate += word;
            if (!line.empty() && font.Measure(candidate).x > width) {
                out += line;
                out += '\n';
                line.assign(word);
            } else {
                line.swap(candidate);
            }
            if (space == std::string_view::npos) break;
            pos = space + 1;
        }
        out += line;
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// Lays the text's glyphs out into `s.pending` from the bake that suits its size on screen, whose
// atlas becomes `texture`; `clip` becomes the text's own clip.
void AddText(Pass& pass, const Text& text, const RectTransform::Placement& placed, Color color,
             std::shared_ptr<Texture>& texture, std::optional<UIRect>& clip) {
    Scratch& s = pass.s;
    if (text.text().empty() || text.fontSize <= 0) return;
    const UIRect& r = placed.screen;
    const float pixels = static_cast<float>(text.fontSize) * placed.scale.y;
    if (pixels <= 0) return;
    const Font& font = FontFor(pass, pixels);
    if (font.PixelHeight() <= 0) return;
    texture = font.Atlas();
    const float scale = pixels / font.PixelHeight();
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;
    const TextAlignment align = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center
                                                                                : TextAlignment::Right;
    const std::string& content = text.horizontalOverflow == HorizontalWrapMode::Wrap
                                     ? Wrap(s, font, text.text(), r.size.x / scale)
                                     : text.text();
    Vector2 size;
    font.Layout(content, align, size, s.glyphs);
    const float blockW = size.x * scale, blockH = size.y * scale;
    const float left = r.min.x + (r.size.x - blockW) * (column * 0.5f);
    const float top = r.Max().y - (r.size.y - blockH) * (row * 0.5f);
    if (text.verticalOverflow == VerticalWrapMode::Truncate) {
        const UIRect box = placed.frame.Bounds(r);
        clip = clip ? clip->Intersect(box) : box;
    }
    const size_t first = s.pending.size();
    for (const GlyphQuad& g : s.glyphs) {
        float x0 = left + g.x0 * scale, x1 = left + g.x1 * scale;
        float y0 = top - g.y0 * scale, y1 = top - g.y1 * scale;
        s.pending.insert(s.pending.end(), {UIVertex{{x0, y1}, {g.u0, g.v1}, color},
                                           UIVertex{{x1, y1}, {g.u1, g.v1}, color},
                                           UIVertex{{x1, y0}, {g.u1, g.v0}, color},
                                           UIVertex{{x0, y0}, {g.u0, g.v0}, color}});
    }
    if (!placed.frame.identity)
        for (size_t i = first; i < s.pending.size(); ++i) s.pending[i].position = placed.frame.Apply(s.pending[i].position);
}

// The batch the pending quads go to: the latest of this canvas with their texture and clip, when
// nothing placed after it overlaps them; else a new one at the end.
size_t ChooseBatch(Scratch& s, std::vector<UIDrawBatch>& out, size_t& used, size_t canvasFirst,
                   const std::shared_ptr<Texture>& texture, const std::optional<UIRect>& clip, Vector2 lo, Vector2 hi) {
    const size_t oldest = std::max(canvasFirst, used > MaxLookBack ? used - MaxLookBack : 0);
    for (size_t b = used; b > oldest; --b) {
        const UIDrawBatch& batch = out[b - 1];
        if (batch.texture != texture || batch.clip != clip) continue;
        if (b == used || !CoveredAfter(s, static_cast<uint32_t>(b - 1), lo, hi)) return b - 1;
        break; // an older match lies even further under what covers this one
    }
    if (used == out.size()) out.emplace_back();
    UIDrawBatch& batch = out[used];
    batch.texture = texture;
    batch.clip = clip;
    batch.quads.clear();
    return used++;
}

// Calls `visit` with each `T` of an object holding `count` of them, as GetComponents lists them
// (leaving out those queued for destruction), without making the list when there is one.
template <class T, class F>
void ForEach(const GameObject& object, int count, F&& visit) {
    if (count == 1) {
        if (T* only = object.GetComponent<T>()) visit(*only);
        return;
    }
    for (T* each : object.GetComponents<T>()) visit(*each);
}

// The object's enabled groups, so that walking the path back from its end meets them as a
// group-alpha walk up from the object would.
void PushGroups(Scratch& s, const GameObject& object, int count) {
    const size_t start = s.groupAlphas.size();
    bool ignoresParents = false;
    ForEach<CanvasGroup>(object, count, [&](const CanvasGroup& g) {
        if (!g.Enabled()) return;
        s.groupAlphas.push_back(g.alpha);
        ignoresParents = ignoresParents || g.ignoreParentGroups;
    });
    std::reverse(s.groupAlphas.begin() + static_cast<std::ptrdiff_t>(start), s.groupAlphas.end());
    if (ignoresParents) s.firstGroup = start;
}

// The number of graphics, groups and masks on an object, and its rect and canvas.
struct Holds {
    int graphics = 0, groups = 0, masks = 0;
    RectTransform* rect = nullptr;
    bool canvas = false;
};
Holds HoldsOf(const GameObject& object) {
    Holds h;
    for (const auto& c : object.Components()) {
        const uint16_t flags = UIKindOf(*c);
        h.graphics += (flags & IsGraphic) != 0;
        h.groups += (flags & IsGroup) != 0;
        h.masks += (flags & IsMask) != 0;
        if ((flags & IsRect) && !h.rect) h.rect = static_cast<RectTransform*>(c.get());
        h.canvas = h.canvas || (flags & IsCanvas);
    }
    return h;
}

// Whether the object masks its children; then its rect is on the path.
bool PushMask(Scratch& s, Transform& t, const Holds& holds) {
    if (holds.masks == 0) return false;
    auto* mask = t.gameObject().GetComponent<RectMask2D>();
    if (!mask || !mask->Enabled()) return false;
    // A scissor cannot turn: a rotated mask clips to the box around it.
    s.maskRects.push_back(RectOf(t.gameObject()).ScreenBounds());
    return true;
}

// A graphic's colour times tint times its groups' alpha, multiplied in the order a walk up from
// it takes, so it matches the graphic's own draw colour to the bit.
Color DrawColorOf(const Scratch& s, const Graphic& g) {
    float alpha = 1;
    for (size_t i = s.groupAlphas.size(); i > s.firstGroup; --i) alpha *= s.groupAlphas[i - 1];
    const Color tint = g.Tint();
    Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * tint.a};
    c.a *= alpha;
    return c;
}

// The masks above, intersected from the nearest out, as the graphic's own clip rect is.
std::optional<UIRect> ClipOf(const Scratch& s) {
    if (s.maskRects.empty()) return std::nullopt;
    UIRect clip = s.maskRects.back();
    for (size_t i = s.maskRects.size() - 1; i > 0; --i) clip = clip.Intersect(s.maskRects[i - 1]);
    return clip;
}

void Draw(Pass& pass, Graphic& g, const RectTransform::Placement& placed) {
    Scratch& s = pass.s;
    Color color = DrawColorOf(s, g);
    if (color.a <= 0) return;
    std::optional<UIRect> clip = ClipOf(s);
    if (clip && (clip->size.x <= 0 || clip->size.y <= 0)) return;
    // Under a mask, a graphic whose rect lies outside the clip is culled, as a scroll list's
    // rows out of view are: a text does not reach past its rect into the view.
    if (clip) {
        const UIRect bounds = placed.frame.Bounds(placed.screen);
        if (bounds.min.x >= clip->Max().x || clip->min.x >= bounds.Max().x || bounds.min.y >= clip->Max().y ||
            clip->min.y >= bounds.Max().y)
            return;
    }
    std::shared_ptr<Texture> texture;
    s.pending.clear();
    const uint16_t flags = UIKindOf(g);
    if (flags & IsImage) {
        const auto& image = static_cast<const Image&>(g);
        texture = image.sprite ? image.sprite->texture : nullptr;
        if (!texture && pass.font) texture = pass.font->Atlas();
        if (placed.frame.identity) {
            RectTransform::Placement bled = placed;
            bled.screen = ImageBleed(placed.screen);
            AddImage(s, image, bled, color, pass.font.get());
        } else {
            AddImage(s, image, placed, color, pass.font.get());
        }
    } else if ((flags & IsText) && pass.font) {
        AddText(pass, static_cast<const Text&>(g), placed, color, texture, clip);
    }
    if (s.pending.empty()) return;
    Vector2 lo = s.pending[0].position, hi = lo;
    for (const UIVertex& v : s.pending) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    if (clip) {
        // The scissor is rounded out to whole pixels: allow for it.
        lo = glm::max(lo, clip->min - Vector2(2, 2));
        hi = glm::min(hi, clip->Max() + Vector2(2, 2));
    }
    const size_t b = ChooseBatch(s, pass.out, pass.used, pass.canvasFirst, texture, clip, lo, hi);
    pass.out[b].quads.insert(pass.out[b].quads.end(), s.pending.begin(), s.pending.end());
    Place(s, static_cast<uint32_t>(b), lo, hi);
}

// The canvas's graphics back to front, as Canvas::CollectGraphics lists them, in one walk that
// carries the groups, masks and rect placements down instead of looking them up again for every
// graphic. `parent` is the placement of the parent's rect, null when the parent has none.
void Walk(Pass& pass, Transform& t, const RectTransform::Placement* parent) {
    Scratch& s = pass.s;
    const GameObject& object = t.gameObject();
    if (!object.ActiveInHierarchy()) return;
    const Holds holds = HoldsOf(object);
    RectTransform::Placement placed;
    if (holds.rect) {
        if (parent) {
            holds.rect->PlaceUnder(t, parent, nullptr, placed);
        } else if (holds.canvas) {
            const float factor = object.GetComponent<Canvas>()->ScaleFactor();
            holds.rect->PlaceUnder(t, nullptr, &factor, placed);
        } else {
            holds.rect->PlaceUnder(t, nullptr, nullptr, placed);
        }
    }
    const size_t groupsBefore = s.groupAlphas.size(), firstGroupBefore = s.firstGroup;
    if (holds.groups) PushGroups(s, object, holds.groups);
    if (holds.graphics) {
        // A graphic without a rect gets one at once, as it would when placed on its own.
        if (!holds.rect) placed = RectOf(const_cast<GameObject&>(object)).ScreenPlacement();
        for (const auto& c : object.Components()) {
            if (!(UIKindOf(*c) & IsGraphic) || c->IsDestroyQueued() || !c->Enabled()) continue;
            Draw(pass, static_cast<Graphic&>(*c), placed);
        }
    }
    if (!t.Children().empty()) {
        const bool masked = PushMask(s, t, holds);
        const RectTransform::Placement* below = holds.rect ? &placed : nullptr;
        for (Transform* child : t.Children()) Walk(pass, *child, below);
        if (masked) s.maskRects.pop_back();
    }
    s.groupAlphas.resize(groupsBefore);
    s.firstGroup = firstGroupBefore;
}

// The groups and masks of the objects above a root canvas (usually none).
void EnterAncestors(Scratch& s, Transform& root) {
    s.groupAlphas.clear();
    s.firstGroup = 0;
    s.maskRects.clear();
    Transform* top = root.Parent();
    if (!top) return;
    std::vector<Transform*>& path = s.ancestors;
    path.clear();
    for (Transform* t = top; t; t = t->Parent()) path.push_back(t);
    for (size_t i = path.size(); i > 0; --i) {
        const Holds holds = HoldsOf(path[i - 1]->gameObject());
        if (holds.groups) PushGroups(s, path[i - 1]->gameObject(), holds.groups);
        PushMask(s, *path[i - 1], holds);
    }
}

// Emulated insets shade what they take in black, under every canvas, as a phone's notch and
// corners would hide it: a picture then shows what of the UI would still be seen.
void ShadeOutsideSafeArea(Pass& pass) {
    if (pass.used == pass.out.size()) pass.out.emplace_back();
    UIDrawBatch& batch = pass.out[pass.used++];
    batch.texture = pass.font ? pass.font->Atlas() : nullptr;
    batch.clip.reset();
    batch.quads.clear();
    const Vector2 uv = pass.font ? pass.font->WhiteUV() : Vector2{0, 0};
    const Color black{0, 0, 0, 1};
    const UIRect safe = SafeAreaRect();
    const Vector2 screen = ScreenSizeVector();
    auto quad = [&](Vector2 lo, Vector2 hi) {
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        batch.quads.insert(batch.quads.end(), {UIVertex{lo, uv, black}, UIVertex{{hi.x, lo.y}, uv, black},
                                               UIVertex{hi, uv, black}, UIVertex{{lo.x, hi.y}, uv, black}});
    };
    quad({0, 0}, {screen.x, safe.min.y});
    quad({0, safe.Max().y}, screen);
    quad({0, safe.min.y}, {safe.min.x, safe.Max().y});
    quad({safe.Max().x, safe.min.y}, {screen.x, safe.Max().y});
}

} // namespace

void UIDrawList::Build(std::vector<UIDrawBatch>& out) {
    const std::shared_ptr<Font> font = Font::Default();
    Pass pass{TheScratch(), out, 0, 0, font};
    if (Screen::SafeAreaEmulated()) ShadeOutsideSafeArea(pass);
    Canvas::RootCanvasesInDrawOrder(pass.s.canvases);
    for (Canvas* canvas : pass.s.canvases) {
        // A canvas never draws under the ones before it: its graphics start batches of their own.
        pass.canvasFirst = pass.used;
        pass.s.placed.clear();
        ResetGrid(pass.s.grid);
        EnterAncestors(pass.s, canvas->transform());
        Transform* above = canvas->transform().Parent();
        const RectTransform* aboveRect = above ? above->gameObject().GetComponent<RectTransform>() : nullptr;
        if (aboveRect) {
            const RectTransform::Placement abovePlacement = aboveRect->ScreenPlacement();
            Walk(pass, canvas->transform(), &abovePlacement);
        } else {
            Walk(pass, canvas->transform(), nullptr);
        }
    }
    out.resize(pass.used);
}

} // namespace engine
