/*
 * Checks the path that BizierRouteC samples from its four control points. MakeRoute builds a route
 * in the scene, GetPath turns it into points, and the tests compare the number of points, both
 * ends and the middle of the curve. They also pin down the empty path for a count of zero or less
 * and for a control point that is gone.
 */
#include "game/level/BizierRouteC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class BizierRouteTest : public testsupport::EngineFixture {
protected:
    // The points hang under a root at x = 10, so local x from 0 to 3 has to come out as 10 to 13.
    BizierRouteC* MakeRoute(int numOfPoint) {
        auto* root = engine::GameObject::Create("Route");
        root->transform().SetPosition({10, 0, 0}); // control points are read in world space
        auto* route = root->AddComponent<BizierRouteC>();
        const Vector3 local[4] = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
        for (const Vector3& p : local) {
            auto* point = engine::GameObject::Create("P", &root->transform());
            point->transform().SetLocalPosition(p);
            route->controlPoints.emplace_back(point);
        }
        route->numOfPoint = numOfPoint;
        return route;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(BizierRouteTest, DefaultRouteRunsFromFirstToLastControlPointThroughTheCurve) {
    auto* route = MakeRoute(5);
    EXPECT_EQ(BizierRouteC().numOfPoint, 5);
    auto path = route->GetPath();
    ASSERT_EQ(path.size(), 5u);
    ExpectNear(path.front(), {10, 0, 0});
    // Index 2 of 5 is t = 0.5: x = 10 + (0 + 0 + 9 + 3) / 8 = 11.5 and y = (0 + 9 + 9 + 0) / 8 =
    // 2.25.
    ExpectNear(path[2], {11.5f, 2.25f, 0}); // B(0.5) = (P0 + 3 P1 + 3 P2 + P3) / 8
    ExpectNear(path.back(), {13, 0, 0});
}

TEST_F(BizierRouteTest, EveryCountYieldsThatManyPointsEndingExactlyOnTheEnds) {
    for (int count : {2, 3, 4, 7, 10, 11, 100}) {
        SCOPED_TRACE(count);
        auto path = MakeRoute(count)->GetPath();
        ASSERT_EQ(path.size(), static_cast<size_t>(count));
        ExpectNear(path.front(), {10, 0, 0});
        ExpectNear(path.back(), {13, 0, 0});
        engine::ResetEngine();
    }
}

TEST_F(BizierRouteTest, DegenerateCountsAndMissingControlPointsGiveShortPaths) {
    auto one = MakeRoute(1)->GetPath();
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], {10, 0, 0});
    EXPECT_TRUE(MakeRoute(0)->GetPath().empty());
    EXPECT_TRUE(MakeRoute(-3)->GetPath().empty());

    auto* route = MakeRoute(5);
    // The list keeps four entries, one of them now naming a destroyed object; the resize below
    // then leaves three.
    engine::DestroyImmediate(route->controlPoints[2].Get());
    EXPECT_TRUE(route->GetPath().empty());
    route->controlPoints.resize(3);
    EXPECT_TRUE(route->GetPath().empty());
}

} // namespace
