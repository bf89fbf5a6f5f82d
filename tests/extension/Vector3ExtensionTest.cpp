/*
 * Checks vector helpers for random offsets, geometry, rounding and polylines against values worked
 * out by hand. The random tests set the engine's shared seed first, so their draws repeat from run
 * to run.
 */
#include "extension/Vector2Extension.h"
#include "extension/Vector3Extension.h"

#include "engine/core/Random.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;
using engine::Vector3;

using testsupport::ExpectNear;

TEST(Vector3ExtensionTest, RandomPointsStayInTheirBoxAndZeroRangesGiveThePosition) {
    engine::Random::SetSeed(3);
    const Vector3 pos{1, 2, 3};
    EXPECT_EQ(Vector3Extension::GetRandomInRange(pos, 0, 0, 0), pos);
    EXPECT_EQ(Vector3Extension::GetRandomInRange(pos, 0), pos);
    for (int i = 0; i < 200; ++i) {
        // Each range is a half width around the position: x is 1 ± 1 and z is 3 ± 2, while a zero
        // range leaves y at exactly 2.
        Vector3 p = Vector3Extension::GetRandomInRange(pos, 1, 0, 2);
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, 2);
        ASSERT_EQ(p.y, 2);
        ASSERT_GE(p.z, 1);
        ASSERT_LE(p.z, 5);
    }
    // Axes are drawn x, then y, then z.
    engine::Random::SetSeed(9);
    // Separate declarators are evaluated left to right, which fixes the draw order; function
    // arguments would not guarantee it.
    float x = engine::Random::Range(-1.0f, 1.0f), y = engine::Random::Range(-2.0f, 2.0f), z = engine::Random::Range(-3.0f, 3.0f);
    engine::Random::SetSeed(9);
    EXPECT_EQ(Vector3Extension::GetRandomInRange({0, 0, 0}, 1, 2, 3), Vector3(x, y, z));
}

TEST(Vector3ExtensionTest, PointsAndDirections) {
    EXPECT_EQ(Vector3Extension::GetMiddlePoint({0, 2, 4}, {2, 4, -4}), Vector3(1, 3, 0));
    EXPECT_EQ(Vector3Extension::Round({1.25f, 2.36f, -0.75f}, 1), Vector3(1.2f, 2.4f, -0.8f));
    // Halves go to the even neighbour, so 0.5 becomes 0 and 2.5 becomes 2.
    EXPECT_EQ(Vector3Extension::Round({0.5f, 1.5f, 2.5f}, 0), Vector3(0, 2, 2));
    ExpectNear(Vector3Extension::GetProjectionPoint({3, 4, 0}, {2, 0, 0}), {3, 0, 0});
    EXPECT_FLOAT_EQ(Vector3Extension::GetRightZAngle({0, 1, 0}), 90.0f);
    EXPECT_TRUE(Vector3Extension::IsInRect({1, 1, 0}, {0, 0, 0}, {2, 2, 1}));
    // x lies on the upper edge, which is outside.
    EXPECT_FALSE(Vector3Extension::IsInRect({2, 1, 0}, {0, 0, 0}, {2, 2, 1}));
    EXPECT_TRUE(Vector3Extension::IsInRange({0, 0, 0}, {3, 4, 0}, 5));

    // The four results lie at -90, 90, 0 and 90 degrees from forward, in that order.
    auto cone = Vector3Extension::GetConeDirections({0, 0, 1}, 90, 2);
    ASSERT_EQ(cone.size(), 4u);
    ExpectNear(cone[0], {-1, 0, 0}); // a positive turn goes from forward toward right
    ExpectNear(cone[1], {1, 0, 0});
    ExpectNear(cone[2], {0, 0, 1});
    ExpectNear(cone[3], {1, 0, 0});

    EXPECT_EQ(Vector2Extension::IEnumerableVector3({{1, 2}, {3, 4}}), (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
}

TEST(Vector3ExtensionTest, PolylinesAreMeasuredAndResampled) {
    const std::vector<Vector3> path{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    EXPECT_FLOAT_EQ(Vector3Extension::TotalDistance(path), 7);
    // A float argument is a spacing: points at 0, 3 and 6 along the length of 7, then the end
    // point.
    std::vector<Vector3> byDistance = Vector3Extension::Split(path, 3.0f);
    ASSERT_EQ(byDistance.size(), 4u);
    ExpectNear(byDistance[1], {3, 0, 0});
    ExpectNear(byDistance[2], {4, 2, 0});
    ExpectNear(byDistance[3], {4, 3, 0});
    // An int argument selects the overload that takes a number of points: three points leave two
    // gaps of 7 / 2 = 3.5.
    std::vector<Vector3> byCount = Vector3Extension::Split(path, 3);
    ASSERT_EQ(byCount.size(), 3u);
    ExpectNear(byCount[1], {3.5f, 0, 0});
    ExpectNear(byCount[2], {4, 3, 0});
    EXPECT_TRUE(Vector3Extension::Split(std::vector<Vector3>{}, 2).empty());
}
