/*
 * Builds a ship with a hull collider, a trigger deck, a guide and a three-point route, then steps
 * it in frames of 0.01 s to check how it sails, stops and resets. The tests start the voyage by
 * placing the player object on the deck, and bring the ship back by placing the player in a reset
 * volume. Position, heading, hull, guide and isMoved are then read from the live objects, so the
 * order of player moves and runs matters.
 */
#include "engine/physics/BoxCollider.h"
#include "game/level/LevelTestScene.h"
#include "game/level/ShipC.h"
#include "game/level/TransportReseterC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Compares axis by axis, so the tolerance bounds the error of one component and not the distance
// between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ShipTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = engine::GameObject::Create("Ship");
        // Starts away from the route, so finding the ship at the origin later shows that it went
        // to the first point by itself.
        root->transform().SetPosition({30, 0, 30});
        hull = root->AddComponent<engine::BoxCollider>();
        hull->SetSize({2, 1, 4});
        auto* deck = root->AddComponent<engine::BoxCollider>();
        // The deck spans y 0.5 to 1.5 above the ship's origin, so a player at (0, 1, 0) is inside
        // it while the ship is docked.
        deck->SetCenter({0, 1, 0});
        deck->SetSize({2, 1, 4});
        deck->SetIsTrigger(true);
        guide = engine::GameObject::Create("Guide", &root->transform());
        ship = root->AddComponent<ShipC>();
        ship->guide = guide;
        // A dock facing back (-x), a rise to the east, then north: 11.18 m + 10 m.
        const Vector3 route[] = {{0, 0, 0}, {10, 5, 0}, {10, 5, 10}};
        for (const Vector3& p : route) {
            auto* point = engine::GameObject::Create("Point");
            point->transform().SetPosition(p);
            ship->movePoints.emplace_back(point);
        }
        ship->movePoints[0]->transform().SetRotation(engine::math::Euler(0, -90, 0));
        ship->speed = 10;
        ship->rotationSpeed = 1000; // turns within a frame, so the heading reads at once
        player = leveltest::Mover("Player", {-10, 0, 0});
    }

    Vector3 Heading() const { return ship->transform().Forward(); }
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.3 s gives 30 frames even if the
    // float product lands just under 30.
    void RunFor(float seconds) { Run(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    ShipC* ship = nullptr;
    engine::BoxCollider* hull = nullptr;
    engine::GameObject* guide = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(ShipTest, SailsTheRouteTurningOnlyAboutUpTowardEachNextPointAndStopsAtTheEnd) {
    RunFor(0.05f);
    ExpectNear(ship->transform().Position(), {0, 0, 0});
    ExpectNear(Heading(), {-1, 0, 0});
    EXPECT_TRUE(hull->Enabled());

    player->transform().SetPosition({0, 1, 0}); // aboard
    RunFor(0.3f);
    EXPECT_TRUE(ship->isMoved);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_FALSE(hull->Enabled()) << "the hull is off while sailing";
    ExpectNear(Heading(), {1, 0, 0}); // toward the higher point, but level
    Vector3 p = ship->transform().Position();
    // The first leg climbs 5 m over 10 m, so y / x is 0.5 wherever on the leg the ship is.
    EXPECT_NEAR(p.y / p.x, 0.5f, 0.01f) << "straight up the slope";

    // This makes 1.5 s since boarding, about 0.38 s into the second leg, which runs along z and
    // leaves x at 10.
    RunFor(1.2f); // past the second point at 1.12 s
    ExpectNear(Heading(), {0, 0, 1});
    EXPECT_NEAR(ship->transform().Position().x, 10, 0.01f);

    RunFor(1.5f); // the route takes 2.12 s
    ExpectNear(ship->transform().Position(), {10, 5, 10}, 1e-3f);
    ExpectNear(Heading(), {0, 0, 1}); // no turn toward anything past the last point
    RunFor(1);
    ExpectNear(ship->transform().Position(), {10, 5, 10}, 1e-3f);
}

TEST_F(ShipTest, ResetBringsItBackToTheDockWhereItTurnsBackGradually) {
    auto* reseter = leveltest::Volume("Ship Reset", {-20, 0, 0}, {2, 2, 2})->AddComponent<TransportReseterC>();
    reseter->transporter = ship;
    // Slow enough that the turn spans many frames; the fixture's 1000 would finish it before it
    // could be measured.
    ship->rotationSpeed = 2;
    RunFor(3); // settles on the dock heading
    player->transform().SetPosition({0, 1, 0});
    RunFor(1); // under way, halfway up the slope

    player->transform().SetPosition({-20, 0, 0});
    RunFor(0.02f);
    ExpectNear(ship->transform().Position(), {0, 0, 0}, 1e-4f);
    EXPECT_TRUE(hull->Enabled());
    EXPECT_FALSE(ship->isMoved);
    EXPECT_TRUE(guide->ActiveSelf());
    // Two readings of the angle to the dock heading, 0.1 s apart: it must shrink, yet still exceed
    // one degree.
    float before = engine::math::Angle(ship->transform().Rotation(), engine::math::Euler(0, -90, 0));
    RunFor(0.1f);
    float after = engine::math::Angle(ship->transform().Rotation(), engine::math::Euler(0, -90, 0));
    EXPECT_LT(after, before);
    EXPECT_GT(after, 1.0f) << "the turn is eased, not snapped";
    RunFor(4);
    ExpectNear(Heading(), {-1, 0, 0}, 1e-3f);
}

} // namespace
