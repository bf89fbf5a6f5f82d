// Each scene runs at 30, 60 and 144 frames per second, built of boxes and of triangle meshes.
#include "CapsuleRig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace capsuletest;

namespace {

// Runs every scene for each pair of frame time and geometry kind. The first parameter is the
// length of a frame, the second chooses triangle meshes over boxes.
class CapsuleRobustness : public ::testing::TestWithParam<std::tuple<float, bool>> {
protected:
    std::unique_ptr<Rig> rig = Fresh();
    float dt = std::get<0>(GetParam());

    // The geometry kind must be set before anything is added, because the rig reads it at each box
    // it builds. Tests with several cases call this again to start with an empty world and a
    // recorded depth of zero.
    std::unique_ptr<Rig> Fresh() const {
        auto made = std::make_unique<Rig>();
        made->meshes = std::get<1>(GetParam());
        return made;
    }
    // The contact depth may reach the skin width plus a millimetre before a scene counts as having
    // sunk in.
    float Tolerance() const { return rig->settings.skinWidth + 0.001f; }

    // Largest frame-to-frame displacement over the last `seconds` of `total` seconds of walking.
    float Oscillation(const Vector3& walk, float total, float seconds) {
        int frames = rig->FramesFor(total, dt), tail = rig->FramesFor(seconds, dt);
        float worst = 0;
        Vector3 last = rig->capsule->Position();
        for (int i = 0; i < frames; ++i) {
            rig->Frame(walk, dt);
            Vector3 now = rig->capsule->Position();
            // Only the tail is judged, so the walk up to the obstacle does not count. For 10 s
            // with a tail of 5 s at 60 frames per second, that is frames 300 to 599.
            if (i >= frames - tail) worst = std::max(worst, math::Distance(now, last));
            last = now;
        }
        return worst;
    }

    // A wall whose inner face runs from the apex along `along` (horizontal), facing `inner`.
    void Wall(const Vector3& apex, const Vector3& along, float length) {
        // This is the horizontal direction at right angles to the wall. The box is centred halfway
        // along the wall and shifted sideways by half its 0.2 thickness, so one of its faces lies
        // on the line from the apex. The direction passed in must have unit length for the
        // position to match the box's length.
        Vector3 inner = math::Normalized(Vector3(-along.z, 0, along.x));
        // Yaw turns +z towards +x, so the arctangent of x over z lays the box's long z side along
        // the wall.
        float yaw = std::atan2(along.x, along.z) * math::Rad2Deg;
        rig->Box(apex + along * (length * 0.5f) - inner * 0.1f + Vector3(0, 1.5f, 0), {0.2f, 3, length},
                math::Euler(0, yaw, 0));
    }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, CapsuleRobustness,
                         ::testing::Combine(::testing::ValuesIn(kFrameTimes), ::testing::Bool()),
                         [](const auto& info) {
                             // Rounding turns the reciprocal back into a whole frame rate, so an
                             // inexact float still gives names such as 144fpsMeshes.
                             return std::to_string(int(std::lround(1 / std::get<0>(info.param)))) + "fps" +
                                    (std::get<1>(info.param) ? "Meshes" : "Boxes");
                         });

TEST_P(CapsuleRobustness, InsideCornerHoldsStillAndNeverLetsThrough) {
    rig->Floor();
    rig->Box({2.25f, 1.5f, 0}, {0.5f, 3, 10});
    rig->Box({0, 1.5f, 2.25f}, {10, 3, 0.5f});
    rig->PlaceFeet({0, 0, 0});
    // The push is uneven on purpose of the scene: it leans more on one wall than the other while
    // both hold the capsule. The faces are at 2, so the centre can get no further than 1.6 on
    // either axis.
    Vector3 walk = math::Normalized(Vector3(1, 0, 1.3f)) * 10.0f;
    float oscillation = Oscillation(walk, 10, 5);
    EXPECT_LT(oscillation, 0.001f);
    EXPECT_LE(rig->deepest, Tolerance());
    Vector3 p = rig->capsule->Position();
    EXPECT_LE(p.x, 2 - rig->settings.radius + 0.001f);
    EXPECT_LE(p.z, 2 - rig->settings.radius + 0.001f);
    EXPECT_GT(p.x, 1.4f) << "slid into the corner";
    EXPECT_GT(p.z, 1.4f);
}

TEST_P(CapsuleRobustness, FunnelsOfTwoAndThreeWallsHoldStill) {
    for (int walls : {2, 3}) {
        SCOPED_TRACE(walls);
        rig = Fresh();
        rig->Floor();
        Vector3 apex(0, 0, 6);
        float half = 25 * math::Deg2Rad;
        Vector3 left(-std::sin(half), 0, -std::cos(half)), right(std::sin(half), 0, -std::cos(half));
        Wall(apex, right, 8);
        // This wall starts at its far end and runs back to the apex. Reversing the direction also
        // flips the sideways shift, which makes the two walls mirror images of each other.
        Wall(apex + left * 8.0f, -left, 8);
        if (walls == 3) rig->Box({0, 1.5f, 4.6f}, {4, 3, 0.2f});
        rig->PlaceFeet({0.3f, 0, 0});
        float oscillation = Oscillation({0, 0, 10}, 10, 5);
        EXPECT_LT(oscillation, 0.001f);
        EXPECT_LE(rig->deepest, Tolerance());
        Vector3 p = rig->capsule->Position();
        // The upper bound is the front of the third wall or the apex, and the lower one shows that
        // the capsule did walk into the funnel instead of stopping early.
        EXPECT_LT(p.z, walls == 3 ? 4.5f : 6.0f);
        EXPECT_GT(p.z, walls == 3 ? 3.5f : 3.0f);
    }
}

TEST_P(CapsuleRobustness, FourWallHopperHoldsStillAboveItsNarrowThroat) {
    // A catch floor far below, with its top at -10, so a capsule that slips through the throat
    // ends well under the -1 checked at the end.
    rig->Box({0, -10.5f, 0}, {40, 1, 40});
    float throat = 0.25f, tilt = 60 * math::Deg2Rad;
    for (Vector3 out : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        Vector3 slope = out * std::cos(tilt) + math::Up * std::sin(tilt);
        Vector3 normal = -out * std::sin(tilt) + math::Up * std::cos(tilt);
        // Two metres up the slope is half the plate's length, so its lower edge sits 0.25 from the
        // axis. The opposite edges leave an opening of 0.5, too narrow for a capsule 0.8 wide.
        Vector3 mid = out * throat + slope * 2.0f;
        rig->Box(mid - normal * 0.1f, {4, 0.2f, 4}, math::FromToRotation(math::Up, normal));
    }
    rig->PlaceFeet({0.2f, 3, 0.1f});
    float oscillation = Oscillation(Vector3(1, 0, 1) * 5.0f, 10, 5);
    EXPECT_LT(oscillation, 0.001f);
    EXPECT_LE(rig->deepest, Tolerance());
    EXPECT_GT(rig->Feet().y, -1.0f) << "squeezed through the throat";
}

TEST_P(CapsuleRobustness, RunAtThirtyMetresPerSecondIntoAThinWallStops) {
    rig->Floor();
    rig->Box({0, 1.5f, 5}, {10, 3, 0.05f});
    rig->PlaceFeet({0, 0, 0});
    for (int i = 0; i < rig->FramesFor(3, dt); ++i) {
        // At 30 frames per second each move covers 1 m, twenty times the wall's thickness, so
        // testing only the end position of a move would miss the wall.
        rig->Frame({0, 0, 30}, dt);
        ASSERT_LT(rig->capsule->Position().z, 5 - 0.025f) << "through the wall at frame " << i;
    }
    EXPECT_LE(rig->deepest, Tolerance());
    EXPECT_GT(rig->capsule->Position().z, 5 - 0.025f - rig->settings.radius - 0.05f);
}

TEST_P(CapsuleRobustness, FallsOntoThinSlabsLandOnTop) {
    struct Case { float thickness, height, terminal; };
    // The first slab is 1 cm thick and is met at the full 50 m/s. The second fall builds up its
    // own speed: 200 m under a gravity of 20 takes about 4.5 s and ends near 89 m/s, far from its
    // terminal speed and inside the 6 s that are run.
    for (Case c : {Case{0.01f, 40, -50}, Case{0.1f, 200, -1000}}) {
        SCOPED_TRACE(c.thickness);
        rig = Fresh();
        rig->terminal = c.terminal;
        rig->Box({0, -c.thickness * 0.5f, 0}, {4, c.thickness, 4});
        rig->PlaceFeet({0, c.height, 0});
        if (c.terminal > -100) rig->velocity.y = c.terminal;
        for (int i = 0; i < rig->FramesFor(6, dt); ++i) {
            rig->Frame({0, 0, 0}, dt);
            ASSERT_GE(rig->Feet().y, -0.001f) << "through the slab at frame " << i;
        }
        EXPECT_TRUE(rig->capsule->IsGrounded());
        EXPECT_LE(rig->deepest, Tolerance());
    }
}

TEST_P(CapsuleRobustness, SlidesAlongAWallAtTheInputsSpeedAlongIt) {
    rig->Floor();
    rig->Box({2.25f, 1.5f, 0}, {0.5f, 3, 200});
    rig->PlaceFeet({1.5f, 0, 0});
    Vector3 walk = math::Normalized(Vector3(1, 0, 1)) * 8.0f;
    // The first second brings the capsule to the wall and lets it settle, so the speed is measured
    // while sliding only.
    for (int i = 0; i < rig->FramesFor(1, dt); ++i) rig->Frame(walk, dt);
    float z0 = rig->capsule->Position().z;
    float seconds = 3;
    for (int i = 0; i < rig->FramesFor(seconds, dt); ++i) rig->Frame(walk, dt);
    // Dividing by the frames actually run keeps rounding of the frame count out of the speed. The
    // input along the wall is 8 / sqrt(2), about 5.66, and at least 95 percent of it must remain.
    float speed = (rig->capsule->Position().z - z0) / (rig->FramesFor(seconds, dt) * dt);
    EXPECT_GE(speed, 0.95f * walk.z);
    EXPECT_LE(rig->deepest, Tolerance());
}

TEST_P(CapsuleRobustness, RampsUpToTheSlopeLimitHoldStillAndSteeperOnesAreNotClimbed) {
    for (int degrees = 0; degrees <= 80; degrees += 10) {
        SCOPED_TRACE(degrees);
        float a = degrees * math::Deg2Rad;
        // The normal leans towards -z, so the ramp rises towards +z. Its box is centred half its
        // thickness below the surface, which makes the surface pass through the origin at every
        // angle.
        Vector3 n(0, std::cos(a), -std::sin(a));
        bool walkable = degrees <= 40;
        // Idle on the ramp.
        rig = Fresh();
        rig->Box(-n * 0.5f, {20, 1, 60}, math::FromToRotation(math::Up, n));
        if (walkable) {
            rig->PlaceFeet({0, 0.3f, 0});
            for (int i = 0; i < rig->FramesFor(1, dt); ++i) rig->Frame({0, 0, 0}, dt);
            Vector3 settled = rig->capsule->Position();
            for (int i = 0; i < rig->FramesFor(10, dt); ++i) rig->Frame({0, 0, 0}, dt);
            EXPECT_LT(math::Distance(rig->capsule->Position(), settled), 0.005f);
            EXPECT_TRUE(rig->capsule->IsGrounded());
        }
        // Walking from flat ground into the ramp.
        rig->Box({0, -0.5f, -10}, {20, 1, 20});
        // The idle run can leave a downward speed behind, so it is cleared before the walk. The
        // flat ground ends at z = 0, exactly where the ramp starts to rise.
        rig->velocity = {};
        rig->PlaceFeet({0, 0.01f, -2});
        float highest = -1;
        for (int i = 0; i < rig->FramesFor(4, dt); ++i) {
            rig->Frame({0, 0, 5}, dt);
            highest = std::max(highest, rig->Feet().y);
        }
        if (walkable) EXPECT_GT(highest, degrees == 0 ? -0.01f : 1.0f);
        else EXPECT_LT(highest, 0.01f + rig->settings.skinWidth);
        EXPECT_LE(rig->deepest, Tolerance());
    }
}

TEST_P(CapsuleRobustness, StepsUpToTheStepOffsetAreClimbedWithoutLaunch) {
    struct Case { float height, tread; bool climbed; };
    // The rig's step offset is 0.3, so the first riser is low enough and the second too high. The
    // third is low enough but has a tread of only 5 cm with a tall wall behind it, leaving no room
    // to stand.
    for (Case c : {Case{0.25f, 10, true}, Case{0.5f, 10, false}, Case{0.25f, 0.05f, false}}) {
        SCOPED_TRACE(testing::Message() << c.height << " m riser, " << c.tread << " m tread");
        rig = Fresh();
        rig->Floor();
        rig->Box({0, c.height * 0.5f, 1 + c.tread * 0.5f}, {6, c.height, c.tread});
        if (c.tread < 1) rig->Box({0, 2, 1 + c.tread + 0.5f}, {6, 4, 1});
        rig->PlaceFeet({0, 0, 0});
        float highest = -1;
        for (int i = 0; i < rig->FramesFor(3, dt); ++i) {
            rig->Frame({0, 0, 2}, dt);
            highest = std::max(highest, rig->Feet().y);
        }
        if (c.climbed) {
            // The capsule comes to rest one skin width above the tread, so the feet end at 0.25 +
            // 0.02 = 0.27.
            EXPECT_NEAR(rig->Feet().y, c.height + rig->settings.skinWidth, 0.01f);
            EXPECT_LT(highest, c.height + rig->settings.skinWidth + 0.01f) << "launched";
            EXPECT_GT(rig->capsule->Position().z, 2);
        } else {
            EXPECT_LT(highest, 0.01f + rig->settings.skinWidth);
        }
        EXPECT_LE(rig->deepest, Tolerance());
    }
}

TEST_P(CapsuleRobustness, SlowWalkClimbsAStairway) {
    rig->Floor();
    // Step i has its front at 1.15 + 0.3i and its top at 0.25(i + 1), so the last one is 1.5 high.
    // The boxes are 20 deep and run on beneath the higher steps, leaving no gaps.
    for (int i = 0; i < 6; ++i) rig->Box({0, 0.125f + 0.25f * i, 1.15f + 0.3f * i + 10}, {4, 0.25f, 20});
    rig->PlaceFeet({0, 0, 0});
    for (int i = 0; i < rig->FramesFor(8, dt); ++i) rig->Frame({0, 0, 0.8f}, dt);
    EXPECT_GT(rig->Feet().y, 1.4f);
    EXPECT_LE(rig->deepest, Tolerance());
}

TEST_P(CapsuleRobustness, SpawnedInsideGeometryIsFreeWithinAFewFrames) {
    struct Case { Vector3 feet; };
    // The starts are sunk into the floor, into one wall, into both walls of the corner, and so
    // deep that the feet lie under the floor's lower side at -1. Even from there the way out has
    // to be up, as the last check demands.
    for (Case c : {Case{{0, -0.6f, 0}}, Case{{1.75f, 0, 0}}, Case{{1.8f, 0, 1.8f}}, Case{{0, -1.2f, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.feet.x << "," << c.feet.y << "," << c.feet.z);
        rig = Fresh();
        rig->Floor();
        rig->Box({2.25f, 1.5f, 0}, {0.5f, 3, 10});
        rig->Box({0, 1.5f, 2.25f}, {10, 3, 0.5f});
        rig->PlaceFeet(c.feet);
        for (int i = 0; i < 3; ++i) rig->Frame({0, 0, 0}, dt);
        EXPECT_LT(rig->Penetration(), 0.001f);
        EXPECT_GT(rig->Feet().y, -0.001f);
    }
}

TEST_P(CapsuleRobustness, JumpIntoACeilingStopsAndFallsBack) {
    rig->Floor();
    rig->Box({0, 3, 0}, {10, 1, 10}); // underside at 2.5, 0.7 m above the head
    rig->PlaceFeet({0, 0, 0});
    // A few idle frames let the capsule settle on the floor before the jump.
    for (int i = 0; i < 5; ++i) rig->Frame({}, dt);
    // Unhindered, this would rise 100 / 40 = 2.5 m, well past the 0.7 m of head room. The rig does
    // not cancel the upward speed at the ceiling, so gravity needs half a second to turn it before
    // the capsule falls.
    rig->velocity.y = 10;
    bool hitCeiling = false;
    float highest = 0;
    for (int i = 0; i < rig->FramesFor(3, dt); ++i) {
        CollisionFlags flags = rig->Frame({}, dt);
        // The flag is collected over all frames, since contact with the ceiling is long over when
        // the loop ends.
        hitCeiling |= HasFlag(flags, CollisionFlags::Above);
        highest = std::max(highest, rig->Feet().y);
    }
    EXPECT_TRUE(hitCeiling);
    EXPECT_LE(highest, 2.5f - rig->settings.height + 0.001f);
    EXPECT_TRUE(rig->capsule->IsGrounded());
    EXPECT_LT(rig->Feet().y, 0.05f);
    EXPECT_LE(rig->deepest, Tolerance());
}

} // namespace
