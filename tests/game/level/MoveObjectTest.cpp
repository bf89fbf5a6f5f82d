/*
 * Tests a platform that MoveObjectC carries back and forth along a list of points, with timeMove
 * as the time for one way over the whole path. The first test samples the position over more than
 * two round trips; the second leaves the list empty and expects no movement.
 */
#include "engine/core/GameObject.h"
#include "game/level/MoveObjectC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class MoveObjectTest : public testsupport::EngineFixture {
protected:
    engine::GameObject* Point(const Vector3& position) {
        auto* point = engine::GameObject::Create("Point");
        point->transform().SetPosition(position);
        return point;
    }
};

// The tolerance is a little more than the 0.04 m the platform covers in one 0.01 s frame at 4 m/s.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

TEST_F(MoveObjectTest, ShuttleRunsThePathAtAnEvenPaceAndComesBackForever) {
    auto* platform = engine::GameObject::Create("Platform");
    // Starts far off the path, so the first check shows that the platform is put on its first
    // point.
    platform->transform().SetPosition({50, 50, 50});
    auto* shuttle = platform->AddComponent<MoveObjectC>();
    // 8 m of path in 2 s: 4 m/s, corners at 1 s.
    shuttle->points = {Point({0, 0, 0}), Point({4, 0, 0}), Point({4, 4, 0})};
    shuttle->timeMove = 2;
    const float dt = 0.01f;

    Step(dt);
    ExpectNear(platform->transform().Position(), {0, 0, 0});

    struct Sample {
        float at; // seconds since the first frame
        Vector3 position;
    };
    // A round trip is 16 m: at 2.5 s the platform has gone 10 m, 2 m back from the far end, and at
    // 8.5 s 34 m, 2 m into its third trip.
    const Sample samples[] = {
        {0.5f, {2, 0, 0}}, {1.0f, {4, 0, 0}}, {1.5f, {4, 2, 0}}, {2.0f, {4, 4, 0}}, // out
        {2.5f, {4, 2, 0}}, {3.0f, {4, 0, 0}}, {4.0f, {0, 0, 0}},                    // back
        {5.0f, {4, 0, 0}}, {6.0f, {4, 4, 0}}, {8.0f, {0, 0, 0}}, {8.5f, {2, 0, 0}}, // and again
    };
    float elapsed = dt;
    for (const Sample& s : samples) {
        // Half a frame of slack keeps rounding in the summed time from adding an extra step.
        while (elapsed < s.at - dt / 2) {
            Step(dt);
            elapsed += dt;
        }
        SCOPED_TRACE(s.at);
        ExpectNear(platform->transform().Position(), s.position);
    }
}

TEST_F(MoveObjectTest, ShuttleWithoutPointsStaysWhereItIs) {
    auto* platform = engine::GameObject::Create("Platform");
    platform->transform().SetPosition({1, 2, 3});
    platform->AddComponent<MoveObjectC>();
    Run(10);
    ExpectNear(platform->transform().Position(), {1, 2, 3});
}

} // namespace
