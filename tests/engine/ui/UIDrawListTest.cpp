#include "UITestScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;
using testsupport::UIFixture;

namespace {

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
    MakeImage("Hidden", canvas->transform(), {0, 0}, {10, 10})->color.a = 0;

    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 3u); // panel, the masked bar, then the higher canvas
    EXPECT_FALSE(batches[0].clip);
    ASSERT_TRUE(batches[1].clip);
    EXPECT_EQ(*batches[1].clip, (UIRect{{150, 150}, {100, 100}}));
    ASSERT_EQ(batches[1].quads.size(), 4u);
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
    EXPECT_EQ(batches[0].quads.size(), 4u * 22); // one quad per letter, none for spaces

    text->alignment = TextAnchor::LowerRight;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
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
