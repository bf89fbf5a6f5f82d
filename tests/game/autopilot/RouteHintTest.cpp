/*
 * Loads small land files written as JSON and checks what the route component makes of them: where
 * it is found, how its points become world positions and a length, and how a wrong action is
 * reported. Each test writes its file first, since the load goes by asset path.
 */
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/autopilot/RouteHintC.h"
#include "support/ContentFolderFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

namespace {

class RouteHintTest : public testsupport::ContentFolderFixture {};

TEST_F(RouteHintTest, ARouteOnTheRouteChildIsReadInTheLandsOwnSpace) {
    Write("Lands/Hill", R"({"children": [{"name": "Route", "components": [{"type": "RouteHintC",
        "HardLandingAllowed": true,
        "Waypoints": [
            {"Position": [0, 0, 3], "Action": "Walk"},
            {"Position": [0, 2, 3], "Action": "Climb"},
            {"Position": [4, 2, 3], "Action": "Wait", "Seconds": 2.5, "Timeout": 9}
        ]}]}]})");
    auto* land = engine::Instantiate(*engine::Resources::Load<engine::GameObject>("Lands/Hill"));
    land->transform().SetPosition({10, 20, 30});
    const RouteHintC* route = RouteHintC::Of(*land);
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->HardLandingAllowed);
    ASSERT_EQ(route->Waypoints.size(), 3u);
    EXPECT_EQ(route->Waypoints[1].Action, RouteAction::Climb);
    EXPECT_EQ(route->Waypoints[2].Seconds, 2.5f);
    EXPECT_EQ(route->Waypoints[2].Timeout, 9.0f);
    EXPECT_EQ(route->Waypoints[0].Timeout, 0.0f);
    // The stored point (4, 2, 3) is relative to the land, so a land at (10, 20, 30) puts it at
    // (14, 22, 33).
    testsupport::ExpectNear(route->WorldPosition(*land, 2), {14, 22, 33});
    // Measured from the land's own origin: 3 to the first point, 2 up to the second and 4 across
    // to the third.
    EXPECT_NEAR(route->Length(*land, {10, 20, 30}), 3 + 2 + 4, 1e-4f);
}

TEST_F(RouteHintTest, AnUnknownActionNamesTheFileAndThePathInside) {
    Write("Lands/Bad", R"({"components": [{"type": "RouteHintC",
        "Waypoints": [{"Position": [0, 0, 1], "Action": "Walk"}, {"Position": [0, 0, 2], "Action": "Fly"}]}]})");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("Lands/Bad"), nullptr);
    auto errors = engine::Resources::Errors("Lands/Bad");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "Lands/Bad.json");
    // Indices count from zero, so the second waypoint is [1].
    EXPECT_EQ(errors[0].path, "components[0].Waypoints[1].Action");
}

} // namespace
