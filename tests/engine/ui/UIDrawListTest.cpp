/*
 * Checks how the UI draw list turns canvases into batches of quads: which graphics may share a
 * batch, in what order they are drawn, and with which colour, clip, position and glyph size. Since
 * a batch does not say which graphic a vertex came from, many tests give their graphics a red
 * value of n / 255 and read n back from the vertices. The batching tests describe a scene as a
 * list of pieces, lay it out, build the list and compare it with expected names or with the
 * canvas's own order. The later tests build small scenes by hand and check vertices directly.
 */
#include "UITestScene.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

#include <map>
#include <random>
#include <string>

using namespace engine;
using testsupport::UIFixture;

namespace {

// Something drawn: a plain-colour image ('c'), an image showing sprite A or B ('A', 'B'), or a
// label ('t'); in mask 1 or 2 (0: none), on the low canvas (0) or a higher one (1).
struct Piece {
    char kind;
    // Bottom-left corner and size in canvas units, measured from the canvas's corner even when the
    // piece sits in a mask.
    Vector2 min, size;
    // The two fields with defaults come last so that most rows can leave them out. A mask takes
    // precedence over the canvas number, because masks are made on the low canvas.
    int mask = 0;
    int canvas = 0;
};

// Lays pieces out in order (later ones on top) and names them a, b, c... Each piece gets its own
// colour, so the draw list tells which quads are whose.
class BatchingTest : public UIFixture {
protected:
    // Creates one object per piece, in list order, so siblings under one parent are stacked as
    // listed. The colour number is the index plus one, which leaves red 0 unused and limits a
    // layout to 255 pieces.
    void Lay(const std::vector<Piece>& pieces) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            Transform& parent = p.mask ? Mask(p.mask) : p.canvas ? High() : canvas->transform();
            // Mask() must have run first, as it does on the line above, because it fills in
            // masks[p.mask]. Subtracting the mask's corner turns a canvas position into one
            // relative to the parent: x 200 in mask 2 becomes 0.
            const Vector2 origin = p.mask ? masks[p.mask].min : Vector2(0, 0);
            auto* rect = RectTransform::CreateObject("Piece", &parent);
            // With anchors and pivot all at the bottom-left, anchoredPosition is the piece's lower
            // left corner and sizeDelta its full size.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
            rect->anchoredPosition = p.min - origin;
            rect->sizeDelta = p.size;
            Graphic* g = nullptr;
            if (p.kind == 't') {
                Text* text = rect->gameObject().AddComponent<Text>();
                // Two letters make two quads, a count the random layout test relies on.
                text->SetText("Go");
                text->fontSize = 20;
                g = text;
            } else {
                Image* image = rect->gameObject().AddComponent<Image>();
                if (p.kind != 'c') image->sprite = SpriteOf(p.kind);
                g = image;
            }
            g->color = {static_cast<float>(i + 1) / 255.0f, 1, 1, 1};
        }
    }

    // Each batch as the names of the pieces in it, in drawing order.
    std::vector<std::string> Batches() {
        // Builds the draw list for the current scene and reduces each batch to a string. Vertices
        // are read in drawing order, so the letters show the order inside a batch as well as who
        // is in it.
        std::vector<UIDrawBatch> batches;
        UIDrawList::Build(batches);
        std::vector<std::string> out;
        for (const UIDrawBatch& b : batches) {
            std::string names;
            for (const UIVertex& v : b.quads) {
                // Red 1/255 rounds to 1 and gives 'a', 2/255 gives 'b'. Adding 0.5 before the cast
                // keeps a float just under a whole number from dropping to the letter before.
                const char name = static_cast<char>('a' - 1 + static_cast<int>(v.color.r * 255.0f + 0.5f));
                // Collapses a run of vertices of one piece into one letter: a label's eight
                // vertices still read as a single 'b'. A piece split by another one inside a batch
                // would show up twice.
                if (names.empty() || names.back() != name) names += name;
            }
            out.push_back(names);
        }
        return out;
    }

    // Makes one sprite per letter and hands it out again, so two 'A' pieces have the very same
    // texture and can share a batch, while 'A' and 'B' have separate textures although both are
    // plain white.
    std::shared_ptr<Sprite> SpriteOf(char kind) {
        auto& sprite = sprites[kind];
        if (!sprite) {
            sprite = std::make_shared<Sprite>();
            sprite->texture = Texture::Solid(Color::White(), std::string(1, kind));
        }
        return sprite;
    }

    // Mask 1 covers x 0..100, mask 2 x 200..300 (both y 0..100).
    Transform& Mask(int which) {
        // Creates the mask on first use, so its place among its siblings is that of the first
        // piece that needs it. Later pieces in that mask are children of the same object and are
        // therefore listed there too, ahead of unmasked pieces laid in between.
        UIRect& r = masks[which];
        if (!maskObjects[which]) {
            r = {{which == 1 ? 0.0f : 200.0f, 0}, {100, 100}};
            auto* rect = RectTransform::CreateObject("Mask", &canvas->transform());
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
            rect->anchoredPosition = r.min;
            rect->sizeDelta = r.size;
            rect->gameObject().AddComponent<RectMask2D>();
            maskObjects[which] = &rect->transform();
        }
        return *maskObjects[which];
    }

    // Made only when a piece asks for it; its sorting order 5 puts it above the fixture's canvas,
    // which has 0.
    Transform& High() {
        if (!high) high = MakeCanvas("High", 5);
        return high->transform();
    }

    // A fresh scene for the next case.
    void Fresh() {
        // Runs the fixture's own teardown and setup in the middle of a test, which also replaces
        // the canvas pointer. The cached masks and the high canvas belong to the scene just torn
        // down, so they must be dropped or the next Lay would parent pieces to them.
        TearDown();
        SetUp();
        sprites.clear(), masks.clear(), maskObjects.clear(), high = nullptr;
    }

    std::map<char, std::shared_ptr<Sprite>> sprites;
    // The mask rects in canvas units, kept so that Lay can convert positions.
    std::map<int, UIRect> masks;
    std::map<int, Transform*> maskObjects;
    Canvas* high = nullptr;
};

// One layout with its expected batches, lowest first; each string names the pieces of one batch in
// drawing order.
struct BatchCase {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<std::string> batches;
};

// A graphic may move down into an earlier batch with the same texture and clip if it overlaps
// nothing drawn in between. In the fourth case the last B covers x 10..50 and the A starts at 60,
// so it joins; in the fifth the A covers 20..60 and blocks it. In the masked case the last A runs
// to x 260 on paper, but its mask ends at 100, short of the B at 150.
TEST_F(BatchingTest, GraphicsJoinEarlierBatchesOnlyWhereNothingInBetweenCoversThem) {
    const Vector2 box{40, 40};
    const std::vector<BatchCase> cases = {
        {"plain buttons and their labels share the font's texture",
         {{'c', {0, 0}, box}, {'t', {0, 0}, box}, {'c', {50, 0}, box}, {'t', {50, 0}, box}},
         {"abcd"}},
        {"sprite buttons and labels that do not overlap collapse to two",
         {{'A', {0, 0}, box}, {'t', {0, 0}, box}, {'A', {50, 0}, box}, {'t', {50, 0}, box}, {'A', {0, 50}, box}},
         {"ace", "bd"}},
        {"overlapping sprites of two textures keep their order",
         {{'A', {0, 0}, box}, {'B', {20, 20}, box}, {'A', {30, 30}, box}},
         {"a", "b", "c"}},
        {"a B over the first B but clear of the A between joins the first",
         {{'B', {0, 0}, box}, {'A', {60, 0}, box}, {'B', {10, 10}, box}},
         {"ac", "b"}},
        {"a B over the A between stays after it",
         {{'B', {0, 0}, box}, {'A', {20, 0}, box}, {'B', {10, 10}, box}},
         {"a", "b", "c"}},
        {"edges that only touch do not overlap",
         {{'A', {0, 0}, box}, {'B', {40, 0}, box}, {'A', {40, 40}, box}},
         {"ac", "b"}},
        {"different clips never share a batch",
         {{'c', {0, 0}, box, 1}, {'c', {200, 0}, box, 2}, {'c', {50, 50}, box, 1}, {'c', {400, 0}, box}},
         {"ac", "b", "d"}},
        {"a clipped graphic does not reach past its mask",
         {{'A', {0, 0}, box, 1}, {'B', {150, 0}, box}, {'A', {60, 0}, {200, 40}, 1}},
         {"ac", "b"}},
        {"a higher canvas draws after a lower one, in batches of its own",
         {{'c', {0, 0}, box, 0, 1}, {'c', {100, 0}, box}, {'c', {200, 0}, box}},
         {"bc", "a"}},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Lay(c.pieces);
        EXPECT_EQ(Batches(), c.batches);
    }
}

TEST_F(BatchingTest, PlainColourDrawsFromTheFontsWhiteBlock) {
    Lay({{'c', {0, 0}, {40, 40}}, {'t', {0, 0}, {40, 40}}});
    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, GlyphAtlas::Instance().Page(0));
    // The image was laid first, so its corners are the first four vertices. They share one UV, so
    // the whole quad samples a single white point and shows the vertex colour alone.
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(batches[0].quads[static_cast<size_t>(corner)].uv, GlyphAtlas::Instance().WhiteUV());
}

// Whatever the layout, every pair of graphics that share a pixel is drawn back to front, and
// every graphic is drawn whole.
TEST_F(BatchingTest, AnyLayoutKeepsOverlappingGraphicsInOrder) {
    // Compares the batches with the canvas's own back-to-front list on eight random layouts of 60
    // pieces.
    const char kinds[] = {'c', 'A', 'B', 't'};
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Fresh();
        std::mt19937 random(seed);
        // Uses a plain remainder because the standard fixes the output of mt19937 but not that of
        // its distributions; the same seed thus gives the same layout with any standard library.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        std::vector<Piece> pieces;
        for (int i = 0; i < 60; ++i) {
            const int mask = pick(4) == 0 ? 1 + pick(2) : 0;
            // A masked piece starts inside its mask: x 0..99 for mask 1, 200..299 for mask 2, and
            // y 0..99 for both. Some of it is thus always visible. No piece asks for the high
            // canvas, so the low one lists them all.
            const float x = static_cast<float>(mask == 2 ? 200 + pick(100) : pick(mask == 1 ? 100 : 300));
            pieces.push_back({kinds[pick(4)], {x, static_cast<float>(pick(100))},
                              {static_cast<float>(20 + pick(60)), static_cast<float>(20 + pick(60))}, mask});
        }
        Lay(pieces);
        std::vector<UIDrawBatch> batches;
        UIDrawList::Build(batches);

        // What was seen of one piece: the position of its first quad in the whole drawing order,
        // its quad count and its visible bounds. The bounds start inside out so that the first
        // vertex replaces them.
        struct Drawn {
            size_t at = 0, quads = 0;
            Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        };
        std::vector<Drawn> drawn(pieces.size());
        // Counts quads across batches without restarting, so positions from different batches can
        // be compared.
        size_t at = 0;
        for (const UIDrawBatch& b : batches)
            for (size_t q = 0; q < b.quads.size(); q += 4, ++at) {
                Drawn& d = drawn[static_cast<size_t>(b.quads[q].color.r * 255.0f + 0.5f) - 1];
                if (d.quads++ == 0) d.at = at;
                for (size_t k = q; k < q + 4; ++k) d.lo = glm::min(d.lo, b.quads[k].position), d.hi = glm::max(d.hi, b.quads[k].position);
                // Trims the bounds to the clip, since pieces that overlap only outside their mask
                // share no pixel and may be drawn in either order.
                if (b.clip) d.lo = glm::max(d.lo, b.clip->min), d.hi = glm::min(d.hi, b.clip->Max());
            }
        // One batch per piece would pass the order checks too; asking for fewer than 30 batches
        // from 60 pieces proves that merging takes place.
        EXPECT_LT(batches.size(), pieces.size() / 2);
        // Back to front as the canvas lists them (a mask's pieces come where the mask is).
        std::vector<Graphic*> order;
        canvas->CollectGraphics(order);
        ASSERT_EQ(order.size(), pieces.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t pi = static_cast<size_t>(order[i]->color.r * 255.0f + 0.5f) - 1;
            EXPECT_EQ(drawn[pi].quads, pieces[pi].kind == 't' ? 2u : 1u) << "piece " << pi;
            for (size_t j = i + 1; j < order.size(); ++j) {
                const Drawn& under = drawn[pi];
                const Drawn& over = drawn[static_cast<size_t>(order[j]->color.r * 255.0f + 0.5f) - 1];
                // Strict comparisons, so rects that only share an edge do not count as
                // overlapping.
                const bool overlap = under.lo.x < over.hi.x && over.lo.x < under.hi.x &&
                                     under.lo.y < over.hi.y && over.lo.y < under.hi.y;
                if (overlap) {
                    EXPECT_LT(under.at, over.at) << "graphics " << i << " and " << j;
                }
            }
        }
    }
}

// Groups and masks nest, skip what is off, and may sit above the canvas: every graphic is drawn
// in its own draw colour and clip, and only those the canvas lists.
TEST_F(UIFixture, GraphicsAreDrawnInTheirOwnColourAndClip) {
    // A group above the canvas. Its 0.6 and the canvas's own 0.9 are there to reach the graphics
    // below unless a group in between ignores its parents.
    auto* holder = GameObject::Create("Holder");
    holder->AddComponent<CanvasGroup>()->alpha = 0.6f;
    Canvas* nested = MakeCanvas("Nested", 1);
    nested->transform().SetParent(&holder->transform(), false);
    nested->gameObject().AddComponent<CanvasGroup>()->alpha = 0.9f;

    int next = 0;
    // Gives each image the next red number, which later serves as its key in the drawn map. The
    // label and the second image on one object take theirs from the same counter.
    auto image = [&](const char* name, Transform& parent, Vector2 centre, Vector2 size = {60, 60}) {
        Image* i = MakeImage(name, parent, centre, size);
        i->color = {static_cast<float>(++next) / 255.0f, 1, 1, 1};
        return i;
    };
    Image* outer = image("Outer", nested->transform(), {100, 100}, {160, 160});
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.8f;
    outer->gameObject().AddComponent<RectMask2D>();
    // The outer image spans 20..180 on both axes and the inner one 90..190, so the two masks
    // overlap only in part.
    Image* inner = image("Inner", outer->transform(), {120, 120}, {100, 100}); // out past the outer mask
    auto* own = inner->gameObject().AddComponent<CanvasGroup>();
    own->alpha = 0.7f;
    own->ignoreParentGroups = true;
    inner->gameObject().AddComponent<RectMask2D>();
    auto* weak = image("Leaf", inner->transform(), {50, 50})->gameObject().AddComponent<CanvasGroup>();
    weak->alpha = 0.1f;
    // A disabled group must not count: with its 0.1 the leaf would not come out at 0.7.
    weak->SetEnabled(false);
    auto* label = RectTransform::CreateObject("Label", &inner->transform());
    label->StretchToParent();
    Text* text = label->gameObject().AddComponent<Text>();
    text->SetText("Go");
    text->color = {static_cast<float>(++next) / 255.0f, 1, 1, 1};
    image("Off", outer->transform(), {10, 10})->gameObject().SetActive(false);
    image("Disabled", outer->transform(), {20, 20})->SetEnabled(false);
    Image* open = image("Open", outer->transform(), {30, 30});
    open->gameObject().AddComponent<RectMask2D>()->SetEnabled(false);
    // Reaches far beyond its parent on both sides; the parent's mask is disabled and so must not
    // narrow the clip.
    image("InOpen", open->transform(), {10, 10}, {300, 20});
    // No frame runs between this and the build, yet the destroyed image is expected to be left out
    // already.
    Destroy(image("Gone", outer->transform(), {40, 40}));
    image("Second", nested->transform(), {400, 400})->gameObject().AddComponent<Image>()->color = {
        static_cast<float>(++next) / 255.0f, 1, 1, 1};

    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    std::map<int, std::pair<Color, std::optional<UIRect>>> drawn;
    for (const UIDrawBatch& b : batches)
        for (const UIVertex& v : b.quads) drawn[static_cast<int>(v.color.r * 255.0f + 0.5f)] = {v.color, b.clip};
    std::vector<Graphic*> listed;
    nested->CollectGraphics(listed);
    ASSERT_EQ(listed.size(), 8u); // outer, inner, leaf, label, open, in open, and the two on one object
    // Equal counts rule out extra graphics in the batches, such as the inactive, disabled or
    // destroyed ones.
    ASSERT_EQ(drawn.size(), listed.size());
    for (Graphic* g : listed) {
        SCOPED_TRACE(g->gameObject().Name());
        const auto& [colour, clip] = drawn[static_cast<int>(g->color.r * 255.0f + 0.5f)];
        EXPECT_EQ(colour, g->DrawColor());
        EXPECT_EQ(clip, g->ClipRect());
    }
    EXPECT_FLOAT_EQ(drawn[3].first.a, 0.7f); // the leaf: only the inner group, which ignores those above
}

TEST_F(UIFixture, TheDrawListFollowsSortOrderMasksAndGroupAlpha) {
    Canvas* popup = MakeCanvas("Popup", 10);
    Image* curtain = MakeImage("Curtain", popup->transform(), {360, 640}, {720, 1280});
    curtain->color = {0, 0, 0, 1};
    popup->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;

    Image* panel = MakeImage("Panel", canvas->transform(), {200, 200}, {100, 100});
    panel->gameObject().AddComponent<RectMask2D>();
    Image* bar = MakeImage("Bar", panel->transform(), {50, 50}, {300, 20}); // sticks out both sides
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    // Fully transparent, so it is expected to add no batch to the three counted below.
    MakeImage("Hidden", canvas->transform(), {0, 0}, {10, 10})->color.a = 0;

    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 3u); // panel, the masked bar, then the higher canvas
    // The panel carries the mask but is not clipped by it; only its child is. That difference in
    // clip also keeps the two plain images in separate batches.
    EXPECT_FALSE(batches[0].clip);
    ASSERT_TRUE(batches[1].clip);
    EXPECT_EQ(*batches[1].clip, (UIRect{{150, 150}, {100, 100}}));
    ASSERT_EQ(batches[1].quads.size(), 4u);
    // The bar is centred at x 150 + 50 = 200 and is 300 wide, so it spans 50..350 and its filled
    // half 50..200. The quad starts left of the clip at 150: the clip travels with the batch and
    // the vertices are not cut.
    EXPECT_EQ(batches[1].quads[0].position, Vector2(50, 190)); // the left half of the bar
    EXPECT_EQ(batches[1].quads[2].position, Vector2(200, 210));
    EXPECT_EQ(batches[2].quads[0].color.a, 0.5f);
}

TEST_F(UIFixture, TextIsLaidOutWrappedAndAlignedInItsRect) {
    auto* rect = RectTransform::CreateObject("Label", &canvas->transform());
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {200, 300}; // x 0..200, y 0..300
    Text* text = rect->gameObject().AddComponent<Text>();
    text->fontSize = 30;
    text->SetText("one two three four five six");
    text->alignment = TextAnchor::UpperLeft;

    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_NE(batches[0].texture, nullptr);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto& v : batches[0].quads) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, 200);        // wrapped inside the width
    EXPECT_LE(maxY, 300);        // from the top edge down
    EXPECT_LT(minY, 300 - 1.5f * 30); // broken over lines
    // The words have 3 + 3 + 5 + 4 + 4 + 3 = 22 letters, less one for the joined pair.
    EXPECT_EQ(batches[0].quads.size(), 4u * 21); // one quad per glyph (the "fi" of five is one), none for spaces

    text->alignment = TextAnchor::LowerRight;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Passes the same vector again and then reads batches[0], so it counts on Build replacing the
    // old contents.
    UIDrawList::Build(batches);
    float lowest = 1e9f, left = 1e9f, right = -1e9f;
    for (auto& v : batches[0].quads) {
        lowest = std::min(lowest, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    EXPECT_LT(left, 0); // one long line, ending at the right edge, runs over the left one
    EXPECT_NEAR(right, 200, 2);
    EXPECT_LT(lowest, 30);
}

} // namespace

namespace {

// A panel with an image, a child image off its edge and a label, each in its own colour: turning
// the panel turns every vertex of all three about the panel's pivot.
TEST_F(UIFixture, TurnedRectsDrawTurnedWithEverythingOnThem) {
    Image* panel = MakeImage("Panel", canvas->transform(), {300, 400}, {200, 100});
    panel->color = {1.0f / 255, 1, 1, 1};
    auto* arm = RectTransform::CreateObject("Arm", &panel->rectTransform());
    // Anchored to the middle of the panel's right edge, so the arm's centre lies 100 + 30 = 130
    // units from the panel's pivot and must swing round it, not just turn in place.
    arm->anchorMin = arm->anchorMax = {1, 0.5f};
    arm->anchoredPosition = {30, 0};
    arm->sizeDelta = {40, 20};
    arm->gameObject().AddComponent<Image>()->color = {2.0f / 255, 1, 1, 1};
    auto* label = RectTransform::CreateObject("Label", &panel->rectTransform());
    label->StretchToParent();
    Text* text = label->gameObject().AddComponent<Text>();
    text->SetText("Spin");
    text->color = {3.0f / 255, 1, 1, 1};

    // Builds the draw list and groups vertex positions by colour number, keeping their order; the
    // flat and the turned build are later paired vertex by vertex.
    auto byColour = [] {
        std::vector<UIDrawBatch> batches;
        UIDrawList::Build(batches);
        std::map<int, std::vector<Vector2>> drawn;
        for (const UIDrawBatch& b : batches)
            for (const UIVertex& v : b.quads) drawn[static_cast<int>(v.color.r * 255.0f + 0.5f)].push_back(v.position);
        return drawn;
    };
    const auto flat = byColour();
    ASSERT_EQ(flat.size(), 3u);
    panel->transform().SetLocalEulerAngles({0, 0, 30});
    const auto turned = byColour();
    ASSERT_EQ(turned.size(), 3u);
    const float c = std::cos(30 * math::Deg2Rad), s = std::sin(30 * math::Deg2Rad);
    const Vector2 pivot{300, 400};
    for (const auto& [colour, vertices] : flat) {
        SCOPED_TRACE(colour);
        ASSERT_EQ(turned.at(colour).size(), vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vector2 d = vertices[i] - pivot;
            // The usual rotation about a point: the arm's centre, 130 to the right of the pivot,
            // ends up about 112.6 to the right and 65 above it.
            const Vector2 expected = pivot + Vector2{c * d.x - s * d.y, s * d.x + c * d.y};
            EXPECT_NEAR(turned.at(colour)[i].x, expected.x, 1e-3f);
            EXPECT_NEAR(turned.at(colour)[i].y, expected.y, 1e-3f);
        }
    }
}

} // namespace

namespace {

// Text is drawn from a bake about as tall as it is on screen, so a large title gets as many
// atlas texels per screen pixel as a label does: magnified, a small bake would draw it blurred.
TEST_F(UIFixture, LargeTextIsDrawnFromALargeEnoughBake) {
    Screen::SetSize(1080, 1920); // 1.5 canvas units per pixel on the 720 x 1280 layout
    canvas->gameObject().AddComponent<CanvasScaler>();
    // At 1.5 pixels per unit these sizes come to 42, 72 and 144 pixels on screen.
    for (int size : {28, 48, 96}) {
        SCOPED_TRACE(size);
        auto* rect = RectTransform::CreateObject("Title", &canvas->transform());
        rect->sizeDelta = {700, 200};
        Text* text = rect->gameObject().AddComponent<Text>();
        text->fontSize = size;
        text->SetText("Skyclimb");
        std::vector<UIDrawBatch> batches;
        UIDrawList::Build(batches);
        ASSERT_EQ(batches.size(), 1u);
        const Texture& atlas = *batches[0].texture;
        // Keeps the lowest ratio over the glyphs, so a single blurred letter is enough to fail.
        float texelsPerPixel = 1e9f;
        for (size_t q = 0; q + 3 < batches[0].quads.size(); q += 4) {
            const UIVertex& bottomLeft = batches[0].quads[q];
            const UIVertex& topRight = batches[0].quads[q + 2];
            const float height = topRight.position.y - bottomLeft.position.y;
            // Skips very short quads, where one texel of rounding would shift the ratio by more
            // than a tenth.
            if (height < 10) continue;
            // V grows downwards in the atlas while y grows upwards on screen, hence bottom minus
            // top. A glyph 72 pixels high taken from 36 texels gives 0.5 and fails.
            texelsPerPixel = std::min(texelsPerPixel, (bottomLeft.uv.y - topRight.uv.y) * static_cast<float>(atlas.Height()) / height);
        }
        EXPECT_GE(texelsPerPixel, 0.99f);
        EXPECT_LE(texelsPerPixel, 2.0f) << "and not from a needlessly larger one";
        // Removes this title and runs a frame, so the next size is measured on its own glyphs
        // alone.
        Destroy(&rect->gameObject());
        Step();
    }
}

} // namespace
