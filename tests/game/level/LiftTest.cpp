/*
 * Tests a lift that the player's entry sends from its start to its destination, and that a
 * separate reset volume sends back. SetUp places the two end points, the lift and the reset
 * volume; the tests then move the player's box between the volumes and step time. The state shows
 * in two places: while the lift waits, the guide is shown and isMoved is false, and after a ride
 * both are reversed.
 */
#include "game/level/LevelTestScene.h"
#include "game/level/LiftC.h"
#include "game/level/TransportReseterC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

class LiftTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* start = engine::GameObject::Create("Lift Start");
        auto* top = engine::GameObject::Create("Lift Top");
        top->transform().SetPosition({0, 10, 0});
        // The lift is created away from its start point, so finding it at the origin after the
        // first Step shows that it went there by itself.
        auto* root = leveltest::Volume("Lift", {3, 3, 3}, {2, 0.5f, 2});
        guide = engine::GameObject::Create("Guide", &root->transform());
        lift = root->AddComponent<LiftC>();
        lift->guide = guide;
        lift->startPos = start;
        lift->destination = top;
        lift->timeMove = 1;
        auto* reseter = leveltest::Volume("Lift Reset", {20, 0, 0}, {2, 2, 2})->AddComponent<TransportReseterC>();
        reseter->transporter = lift;
        player = leveltest::Mover("Player", {-10, 0, 0});
    }

    Vector3 LiftAt() const { return lift->transform().Position(); }
    void MovePlayer(const Vector3& to) { player->transform().SetPosition(to); }

    LiftC* lift = nullptr;
    engine::GameObject* guide = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(LiftTest, WaitsAtItsStartWithTheGuideShown) {
    auto* stone = leveltest::Mover("Untagged", {-5, 0, 0});
    Step();
    EXPECT_EQ(LiftAt(), Vector3(0, 0, 0));
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_FALSE(lift->isMoved);

    stone->transform().SetPosition({0, 0, 0}); // only the player calls the lift
    Run(30);
    EXPECT_EQ(LiftAt(), Vector3(0, 0, 0));
    EXPECT_TRUE(guide->ActiveSelf());
}

TEST_F(LiftTest, CarriesThePlayerUpInItsTravelTimeGlidingBetweenStepsAndStaysThere) {
    Step();
    MovePlayer({0, 0, 0});
    const float dt = 0.005f; // four frames per physics step
    float elapsed = 0, last = LiftAt().y;
    bool checkedHalfway = false;
    int still = 0, moving = 0;
    while (elapsed < 1.2f) {
        Step(dt);
        elapsed += dt;
        const float y = LiftAt().y;
        // Moved in the 0.02 s physics steps, 0.2 m at a time, but drawn between them.
        if (y > 0.3f && y < 9.7f) {
            // At 10 m/s a 0.005 s frame covers 0.05 m, so the 9.4 m of this band take about 188
            // frames. If the lift were drawn only at physics steps, about three in four of them
            // would count as still.
            ++moving;
            still += y - last < 1e-4f;
        }
        last = y;
        if (!checkedHalfway && elapsed >= 0.5f) {
            EXPECT_NEAR(y, 5.0f, 0.5f) << "moves at an even pace";
            checkedHalfway = true;
        }
    }
    EXPECT_GT(moving, 150);
    EXPECT_EQ(still, 0) << "frames that showed the lift where the frame before did";
    EXPECT_NEAR(LiftAt().y, 10, 1e-4f);
    EXPECT_TRUE(lift->isMoved);
    EXPECT_FALSE(guide->ActiveSelf());

    // Stepping off and on again at the top does nothing.
    MovePlayer({-10, 0, 0});
    Run(5);
    MovePlayer({0, 10, 0});
    Run(60);
    EXPECT_NEAR(LiftAt().y, 10, 1e-4f);
}

TEST_F(LiftTest, ResetVolumeBringsItBackToRideAgain) {
    Step();
    MovePlayer({0, 0, 0});
    Run(90);
    ASSERT_NEAR(LiftAt().y, 10, 1e-4f);

    MovePlayer({20, 0, 0});
    Run(2);
    // The return is a jump and not a ride: two frames after the reset the lift is exactly at its
    // start.
    EXPECT_EQ(LiftAt(), Vector3(0, 0, 0));
    EXPECT_FALSE(lift->isMoved);
    EXPECT_TRUE(guide->ActiveSelf());

    MovePlayer({0, 0, 0});
    Run(30);
    EXPECT_GT(LiftAt().y, 2);
    EXPECT_TRUE(lift->isMoved);

    // A reset in mid-ride stops it at the start.
    MovePlayer({20, 0, 0});
    Run(2);
    EXPECT_EQ(LiftAt(), Vector3(0, 0, 0));
    // Waits a full travel time more, so that a move left over from the interrupted ride would
    // show.
    Run(60);
    EXPECT_EQ(LiftAt(), Vector3(0, 0, 0));
}

} // namespace
