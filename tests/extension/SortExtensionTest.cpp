/*
 * Lines up the children of a row at equal distances and checks where the line starts for each
 * anchor. The start is 0 for First, -(count - 1) * distance / 2 for Middle and -(count - 1) *
 * distance for Last, and child i then sits at start + i * distance. Each sort function writes one
 * axis.
 */
#include "extension/SortExtension.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;

class SortExtensionTest : public testsupport::EngineFixture {};

TEST_F(SortExtensionTest, LinesUpChildrenFromTheAnchor) {
    struct Case {
        SortAnchor mode;
        std::vector<float> positions;
    };
    // With three children at distance 2, Middle starts at -(3 - 1) * 2 / 2 = -2 and Last at -(3 -
    // 1) * 2 = -4.
    const std::vector<Case> cases = {
        {SortAnchor::First, {0, 2, 4}},
        {SortAnchor::Middle, {-2, 0, 2}},
        {SortAnchor::Last, {-4, -2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::ResetEngine();
        auto* row = engine::GameObject::Create("Row");
        for (int i = 0; i < 3; ++i) {
            auto* child = engine::GameObject::Create("Cell", &row->transform());
            // Starting away from every expected value shows that the sort overwrites the old
            // coordinate instead of adding to it.
            child->transform().SetLocalPosition({7, 8, 9});
        }
        for (auto sort : {&SortExtension::SortChildByX, &SortExtension::SortChildByY, &SortExtension::SortChildByZ})
            sort(row->transform(), c.mode, 2.0f);
        for (int i = 0; i < 3; ++i) {
            const float p = c.positions[static_cast<size_t>(i)];
            EXPECT_EQ(row->transform().GetChild(i)->LocalPosition(), engine::Vector3(p, p, p));
        }
    }
}

TEST_F(SortExtensionTest, SortingOneAxisLeavesTheOthers) {
    auto* row = engine::GameObject::Create("Row");
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("Cell", &row->transform())->transform().SetLocalPosition({7, 8, 9});
    SortExtension::SortChildByY(row->transform(), SortAnchor::Middle, 3.0f);
    EXPECT_EQ(row->transform().GetChild(0)->LocalPosition(), engine::Vector3(7, -1.5f, 9));
    EXPECT_EQ(row->transform().GetChild(1)->LocalPosition(), engine::Vector3(7, 1.5f, 9));
    // The start is not clamped for an empty row: Last gives -(0 - 1) * 2 = 2.
    EXPECT_EQ(SortExtension::GetStartPosBySortMode(SortAnchor::Last, 0, 2.0f), 2.0f);
}

TEST_F(SortExtensionTest, EachChildSitsAtItsIndexTimesTheDistance) {
    constexpr int count = 60;
    // 0.1 has no exact binary form, so adding it up child by child would drift over 60 children
    // and miss the exact comparison below. Each position has to come from one multiplication by
    // the index.
    constexpr float distance = 0.1f;
    for (SortAnchor mode : {SortAnchor::First, SortAnchor::Middle, SortAnchor::Last}) {
        SCOPED_TRACE(static_cast<int>(mode));
        engine::ResetEngine();
        auto* row = engine::GameObject::Create("Row");
        for (int i = 0; i < count; ++i) engine::GameObject::Create("Cell", &row->transform());
        SortExtension::SortChildByX(row->transform(), mode, distance);
        const float start = SortExtension::GetStartPosBySortMode(mode, count, distance);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(row->transform().GetChild(i)->LocalPosition().x, start + static_cast<float>(i) * distance) << i;
    }
}
