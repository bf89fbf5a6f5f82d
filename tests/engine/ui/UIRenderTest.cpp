/*
 * Renders canvases for real and judges them by captured pixels and by the renderer's count of draw
 * calls. Each test builds its UI, runs two frames, and calls Capture before reading colours with
 * AtScreen, whose points are measured from the bottom-left like the boxes. Text is checked by
 * counting bright pixels in an area, which does not depend on exact letter shapes.
 */
#include "engine/render/RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UIRenderTest : public rendertest::RenderFixture {
protected:
    // Takes the lower corner, not the centre: anchors and pivot all sit at the parent's
    // bottom-left.
    static Image* Box(const char* name, Transform& parent, Vector2 min, Vector2 size, Color color) {
        auto* rect = RectTransform::CreateObject(name, &parent);
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = min;
        rect->sizeDelta = size;
        Image* image = rect->gameObject().AddComponent<Image>();
        image->color = color;
        return image;
    }
};

TEST_F(UIRenderTest, CanvasesDrawOverTheSceneInSortOrderAndInsideTheirMasks) {
    auto* low = RectTransform::CreateObject("Low")->gameObject().AddComponent<Canvas>();
    auto* high = RectTransform::CreateObject("High")->gameObject().AddComponent<Canvas>();
    high->sortingOrder = 5;
    Box("Red", low->transform(), {0, 0}, {180, 160}, Color::Red());
    Box("Green", high->transform(), {60, 40}, {60, 60}, Color::Green());
    // Nearly transparent, so it carries the mask without showing a colour of its own where the
    // blue is cut away.
    Image* view = Box("View", low->transform(), {0, 200}, {90, 60}, {0, 0, 0, 0.01f});
    view->gameObject().AddComponent<RectMask2D>();
    Box("Wide", view->transform(), {0, 0}, {180, 60}, {0, 0, 1, 1}); // cut at x = 90
    auto* label = RectTransform::CreateObject("Label", &high->transform());
    label->anchorMin = label->anchorMax = {0.5f, 1};
    label->sizeDelta = {180, 40};
    label->anchoredPosition = {0, -20};
    Text* text = label->gameObject().AddComponent<Text>();
    text->SetText("SKYCLIMB");
    text->fontSize = 30;

    Run(2);
    Capture();
    EXPECT_GT(AtScreen(20, 20).r, 200);  // red
    EXPECT_LT(AtScreen(20, 20).g, 40);
    // This point lies in both boxes, red at 0..180 by 0..160 and green at 60..120 by 40..100, so
    // the canvas order decides its colour.
    EXPECT_GT(AtScreen(90, 70).g, 200);  // green on top
    EXPECT_LT(AtScreen(90, 70).r, 40);
    EXPECT_GT(AtScreen(45, 230).b, 200); // inside the mask
    EXPECT_LT(AtScreen(135, 230).b, 100); // cut away
    int lit = 0;
    for (int x = 0; x < 180; ++x)
        for (int y = 285; y < 315; ++y) lit += AtScreen(static_cast<float>(x), static_cast<float>(y)).Brightness() > 600;
    EXPECT_GT(lit, 100); // the title's white letters
}

TEST_F(UIRenderTest, AScreenOfButtonsAndLabelsCostsOneDrawCall) {
    auto* canvas = RectTransform::CreateObject("Canvas")->gameObject().AddComponent<Canvas>();
    Run(2);
    // Measured with the canvas still empty, so the calls made for everything else drop out of the
    // comparison.
    const int without = renderer->Stats().drawCalls;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 4; ++column) {
            // Steps of 44 and 38 against a size of 40 by 34 leave gaps of 4, so no button covers
            // another. The 32 buttons and 32 labels together may add just one call.
            Image* button = Box("Button", canvas->transform(), {5.0f + 44 * column, 5.0f + 38 * row}, {40, 34},
                                Color::Red());
            auto* label = RectTransform::CreateObject("Label", &button->transform());
            label->StretchToParent();
            Text* text = label->gameObject().AddComponent<Text>();
            text->SetText("Go");
            text->fontSize = 20;
        }
    Run(2);
    EXPECT_EQ(renderer->Stats().drawCalls, without + 1);
    Capture();
    EXPECT_GT(AtScreen(8, 8).r, 200); // a button's corner, under no letter
    EXPECT_LT(AtScreen(8, 8).g, 40);
    // Scans the first button only, x 5..45 and y 5..39.
    int lit = 0;
    for (int x = 5; x < 45; ++x)
        for (int y = 5; y < 39; ++y) lit += AtScreen(static_cast<float>(x), static_cast<float>(y)).Brightness() > 600;
    EXPECT_GT(lit, 20); // its white label on top
}

} // namespace
