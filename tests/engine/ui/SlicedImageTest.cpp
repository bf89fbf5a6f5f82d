// A sliced image keeps its sprite's corners at their size (in canvas units, at the sprite's
// pixels per unit) whatever the size of its rect, and shrinks them together only when the rect
// is smaller than two corners.
#include "UITestScene.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace engine;

namespace {

class SlicedImageTest : public testsupport::UIFixture {};

TEST_F(SlicedImageTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Solid(Color::White());
    sprite->size = {160, 160};
    const struct {
        Vector2 size;
        float ppu;
        float corner; // expected corner width on screen
    } cases[] = {{{400, 300}, 2, 20}, {{400, 300}, 1, 40}, {{60, 300}, 1, 40}, {{2000, 80}, 1, 40}};
    for (const auto& c : cases) {
        Image* image = MakeImage("Panel", canvas->transform(), {500, 500}, c.size);
        image->sprite = sprite;
        image->type = ImageType::Sliced;
        image->sliceBorder = {40, 40, 40, 40};
        image->pixelsPerUnitMultiplier = c.ppu;
        std::vector<Image::Vertex> triangles;
        image->BuildTriangles(triangles);
        std::set<float> xs, us;
        for (const Image::Vertex& v : triangles) {
            xs.insert(v.position.x);
            us.insert(v.uv.x);
        }
        const bool squeezed = 2 * c.corner >= c.size.x;
        ASSERT_EQ(xs.size(), squeezed ? 3u : 4u) << c.size.x << ": no middle column when the corners meet";
        const std::vector<float> x(xs.begin(), xs.end());
        const float left = 500 - c.size.x / 2;
        EXPECT_FLOAT_EQ(x.front(), left);
        EXPECT_FLOAT_EQ(x[1] - x[0], std::min(c.corner, c.size.x / 2)) << c.size.x << " at " << c.ppu;
        EXPECT_FLOAT_EQ(x.back() - x[x.size() - 2], std::min(c.corner, c.size.x / 2));
        EXPECT_FLOAT_EQ(x.back(), left + c.size.x);
        EXPECT_TRUE(us.count(0.25f) && us.count(0.75f)) << "the corners' picture is the sprite's 40 pixels";
        EXPECT_EQ(triangles.size() % 6, 0u);
        image->gameObject().SetActive(false);
    }
}

} // namespace
