#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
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
    // The fonts texts are drawn with; null when there are none.
    const FontSet* fonts;
    // The first atlas page: plain colour uses its white block.
    std::shared_ptr<Texture> white;
    Vector2 whiteUV{0, 0};
};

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

void AddImage(Scratch& s, const Image& image, const RectTransform::Placement& placed, Color color, const Pass& pass) {
    s.triangles.clear();
    image.BuildTriangles(placed, s.triangles);
    const std::vector<Image::Vertex>& tris = s.triangles;
    // Plain colour samples the atlas's white block at every corner.
    const bool plain = pass.white && (!image.sprite || !image.sprite->texture);
    auto v = [&](const Image::Vertex& p) { return UIVertex{p.position, plain ? pass.whiteUV : p.uv, color}; };
    // A rectangle comes as two triangles (a, b, c, a, c, d): one quad. Sweeps stay triangles.
    if (tris.size() == 6 && tris[3].position == tris[0].position && tris[4].position == tris[2].position) {
        s.pending.insert(s.pending.end(), {v(tris[0]), v(tris[1]), v(tris[2]), v(tris[5])});
        return;
    }
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        s.pending.insert(s.pending.end(), {v(tris[i]), v(tris[i + 1]), v(tris[i + 2]), v(tris[i + 2])});
}

// Lays the text out (kept by the text until it changes) and makes its glyph quads in
// `s.glyphs`, placed in the rect; `clip` becomes the text's own clip. False when nothing shows.
bool LayText(Pass& pass, const Text& text, const RectTransform::Placement& placed, std::optional<UIRect>& clip,
             float& unitsToPixels, Vector2& origin) {
    Scratch& s = pass.s;
    s.glyphs.clear();
    text.SetDrawnBounds({});
    if (text.text().empty() || text.fontSize <= 0 || !pass.fonts) return false;
    const UIRect& r = placed.screen;
    const float scaleX = placed.scale.x > 0 ? placed.scale.x : 1, scaleY = placed.scale.y;
    if (scaleY <= 0) return false;
    const TextLayout* layout = text.LaidOut(*pass.fonts, r.size.x / scaleX, r.size.y / scaleY);
    if (!layout) return false;
    unitsToPixels = scaleY;
    layout->Quads(*pass.fonts, unitsToPixels, s.glyphs);
    if (s.glyphs.empty()) return false;
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;
    const float blockW = layout->Size().x * unitsToPixels, blockH = layout->Size().y * unitsToPixels;
    origin = {r.min.x + (r.size.x - blockW) * (static_cast<float>(column) * 0.5f),
              r.Max().y - (r.size.y - blockH) * (static_cast<float>(row) * 0.5f)};
    if (text.verticalOverflow == VerticalWrapMode::Truncate) {
        const UIRect box = placed.frame.Bounds(r);
        clip = clip ? clip->Intersect(box) : box;
    }
    return true;
}

// The quads of the text's glyphs on atlas `page` into `s.pending`.
void AddGlyphs(Scratch& s, uint32_t page, const RectTransform::Placement& placed, Color color, float k, Vector2 origin,
               Vector2& lo, Vector2& hi) {
    for (const GlyphQuad& g : s.glyphs) {
        if (g.page != page) continue;
        const float x0 = origin.x + g.x0 * k, x1 = origin.x + g.x1 * k;
        const float y0 = origin.y - g.y0 * k, y1 = origin.y - g.y1 * k;
        lo = glm::min(lo, Vector2(x0, y1));
        hi = glm::max(hi, Vector2(x1, y0));
        const size_t first = s.pending.size();
        s.pending.insert(s.pending.end(), {UIVertex{{x0, y1}, {g.u0, g.v1}, color},
                                           UIVertex{{x1, y1}, {g.u1, g.v1}, color},
                                           UIVertex{{x1, y0}, {g.u1, g.v0}, color},
                                           UIVertex{{x0, y0}, {g.u0, g.v0}, color}});
        if (!placed.frame.identity)
            for (size_t i = first; i < s.pending.size(); ++i) s.pending[i].position = placed.frame.Apply(s.pending[i].position);
    }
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

// Puts the pending quads into a batch with `texture`, and remembers where they lie.
void Commit(Pass& pass, const std::shared_ptr<Texture>& texture, const std::optional<UIRect>& clip) {
    Scratch& s = pass.s;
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

void Draw(Pass& pass, Graphic& g, const RectTransform::Placement& placed) {
    Scratch& s = pass.s;
    Color color = DrawColorOf(s, g);
    const uint16_t flags = UIKindOf(g);
    if (color.a <= 0) {
        if (flags & IsText) static_cast<const Text&>(g).SetDrawnBounds({});
        return;
    }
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
    s.pending.clear();
    if (flags & IsImage) {
        const auto& image = static_cast<const Image&>(g);
        std::shared_ptr<Texture> texture = image.sprite ? image.sprite->texture : nullptr;
        if (!texture) texture = pass.white;
        if (placed.frame.identity) {
            RectTransform::Placement bled = placed;
            bled.screen = ImageBleed(placed.screen);
            AddImage(s, image, bled, color, pass);
        } else {
            AddImage(s, image, placed, color, pass);
        }
        Commit(pass, texture, clip);
        return;
    }
    if (!(flags & IsText)) return;
    const auto& text = static_cast<const Text&>(g);
    float k = 1;
    Vector2 origin{0, 0};
    if (!LayText(pass, text, placed, clip, k, origin)) return;
    // Glyphs on several atlas pages go in one batch per page, in page order.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    uint32_t lastPage = 0;
    for (const GlyphQuad& q : s.glyphs) lastPage = std::max(lastPage, q.page);
    for (uint32_t page = 0; page <= lastPage; ++page) {
        s.pending.clear();
        AddGlyphs(s, page, placed, color, k, origin, lo, hi);
        Commit(pass, GlyphAtlas::Instance().Page(page), clip);
    }
    text.SetDrawnBounds(UIRect{lo, hi - lo});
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
    batch.texture = pass.white;
    batch.clip.reset();
    batch.quads.clear();
    const Vector2 uv = pass.whiteUV;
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
    const std::shared_ptr<const FontSet> fonts = FontSet::Default();
    Pass pass{TheScratch(), out, 0, 0, fonts.get(), nullptr, {0, 0}};
    if (fonts) {
        pass.white = GlyphAtlas::Instance().Page(0);
        pass.whiteUV = GlyphAtlas::Instance().WhiteUV();
    }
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
