/*
 * Checks how canvas scaling, anchored rects and partly filled images turn into screen coordinates.
 * The tests build a few objects under the fixture's canvas, set their layout fields and compare
 * the computed rects or triangles with numbers worked out by hand. The scaler cases change the
 * screen size, which the fixture's TearDown puts back. Where no scaler is added, one canvas unit
 * counts as one pixel.
 */
#include "UITestScene.h"

#include "engine/ui/Joystick.h"

using namespace engine;
using testsupport::UIFixture;

namespace {

struct ScaleCase {
    Vector2 screen;
    float match;
    float factor;
    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
};

class CanvasScalerTest : public testsupport::UIFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, ScalesFromTheReferenceResolution) {
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = GetParam().match;
    scaler->screenMatchMode = GetParam().mode;
    Screen::SetSize(static_cast<int>(GetParam().screen.x), static_cast<int>(GetParam().screen.y));
    EXPECT_NEAR(canvas->ScaleFactor(), GetParam().factor, 1e-4f);
    Vector2 size = RectOf(canvas->gameObject()).Size();
    // The canvas spans the screen, so its width in units is pixels over factor: 1080 / 1.5 = 720.
    EXPECT_NEAR(size.x, GetParam().screen.x / GetParam().factor, 1e-2f);
}

// For 1080 x 2400 the width ratio is 1080 / 720 = 1.5 and the height ratio 2400 / 1280 = 1.875;
// match 0 and 1 pick one or the other. 1440 x 640 has ratios 2 and 0.5, and halfway must give
// their geometric mean, 1, not the plain average, 1.25.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScaleCase{{1080, 2400}, 0, 1.5f}, ScaleCase{{1080, 2400}, 1, 1.875f},
                                           ScaleCase{{1440, 640}, 0.5f, 1.0f}, ScaleCase{{720, 1280}, 0.3f, 1.0f},
                                           // Expand keeps all of the reference on screen: a tall phone by its width, a
                                           // 4:3 tablet by its height; Shrink fills the screen with it.
                                           ScaleCase{{1080, 2400}, 1, 1.5f, ScreenMatchMode::Expand},
                                           ScaleCase{{768, 1024}, 0, 0.8f, ScreenMatchMode::Expand},
                                           ScaleCase{{768, 1024}, 0, 1.0666667f, ScreenMatchMode::Shrink}));

TEST_F(UIFixture, RectFollowsAnchorsPivotAndCanvasScale) {
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {360, 640}; // 720 x 1280 screen: two pixels per unit
    auto* panel = RectTransform::CreateObject("Panel", &canvas->transform());
    panel->anchorMin = {0, 1};
    panel->anchorMax = {1, 1}; // a bar along the top, 40 units high
    panel->pivot = {0.5f, 1};
    panel->sizeDelta = {-20, 40};
    panel->anchoredPosition = {0, -10};
    // In units the bar is 360 - 20 = 340 wide with its top at 640 - 10 = 630; doubled, that is x
    // 20..700 and y 1180..1260.
    EXPECT_EQ(panel->ScreenRect(), (UIRect{{20, 1280 - 20 - 80}, {680, 80}}));

    auto* child = RectTransform::CreateObject("Icon", panel);
    child->anchorMin = child->anchorMax = {0, 0.5f};
    child->pivot = {0, 0.5f};
    child->sizeDelta = {30, 30};
    child->transform().SetLocalScale({2, 2, 1}); // scales about its pivot, the left middle
    EXPECT_EQ(child->ScreenRect(), (UIRect{{20, 1180 + 40 - 60}, {120, 120}}));
    // Scale 2 times two pixels per unit makes 4 pixels per child unit, so 60 pixels right of the
    // pivot at (20, 1220) is 15 units.
    EXPECT_EQ(child->ScreenToLocalPoint({80, 1220}), Vector2(15, 0));

    child->SetPivotScreenPosition({360, 640});
    EXPECT_EQ(child->PivotScreenPosition(), Vector2(360, 640));
}

TEST_F(UIFixture, FilledImagesCoverTheirShareOfTheRect) {
    Image* image = MakeImage("Fill", canvas->transform(), {200, 200}, {100, 100});
    image->type = ImageType::Filled;
    auto area = [&] {
        std::vector<Image::Vertex> tris;
        image->BuildTriangles(tris);
        float sum = 0;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            // Half the cross product of two edges is the triangle's area; the absolute value makes
            // the winding irrelevant.
            Vector2 a = tris[i + 1].position - tris[i].position, b = tris[i + 2].position - tris[i].position;
            sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return sum;
    };
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                              FillMethod::Radial180, FillMethod::Radial360}) {
        image->fillMethod = method;
        for (int origin = 0; origin < 4; ++origin) {
            image->fillOrigin = origin;
            for (float amount : {0.0f, 0.25f, 0.5f, 1.0f}) {
                // A sweep's share of a square only matches its angle at these points.
                bool sweepsFromEdge = method == FillMethod::Radial90 || method == FillMethod::Radial180;
                // A quarter of Radial90 is 22.5 degrees from a corner, which covers tan(22.5) / 2,
                // about 0.21 of the square, not 0.25.
                if (sweepsFromEdge && amount == 0.25f) continue;
                image->SetFillAmount(amount);
                EXPECT_NEAR(area(), 10000 * amount, 1) << int(method) << " origin " << origin << " " << amount;
            }
        }
    }
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->SetFillAmount(0.3f);
    std::vector<Image::Vertex> tris;
    image->BuildTriangles(tris);
    // The rect spans x 150..250, so 30 units from the right start at 220.
    for (auto& v : tris) EXPECT_GE(v.position.x, 220 - 1e-3f); // filled from the right edge
}

} // namespace
