/*
 * Checks rotation conventions and scalar and vector helpers of the engine's math against values
 * that can be worked out by hand. The rotation tests turn a unit axis and name the axis it must
 * land on, which fixes the sign of yaw, pitch and roll. Where two rotations are compared, the
 * angle between them is measured, not their components, since a quaternion and its negation are
 * the same rotation.
 */
#include "engine/math/Math.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::math;

using testsupport::ExpectNear;

TEST(MathTest, YawTurnsForwardTowardRight) {
    ExpectNear(Euler(0, 90, 0) * Forward, Right);
    ExpectNear(Euler(0, -90, 0) * Forward, Left);
}

TEST(MathTest, PositivePitchLooksDown) { ExpectNear(Euler(90, 0, 0) * Forward, Down); }

TEST(MathTest, PositiveRollTurnsRightTowardUp) { ExpectNear(Euler(0, 0, 90) * Right, Up); }

TEST(MathTest, EulerAppliesZThenXThenY) {
    Quaternion combined = Euler(30, 40, 50);
    // The rightmost factor acts on a vector first, so this rolls by 50, pitches by 30 and yaws by
    // 40.
    Quaternion manual = AngleAxis(40, Up) * AngleAxis(30, Right) * AngleAxis(50, Forward);
    EXPECT_NEAR(Angle(combined, manual), 0.0f, 1e-3f);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    // Pitches stay within 90 degrees of level (300 is -60), because past vertical another triple
    // gives the same rotation.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {80, 200, 5}, {300, 45, 170}, {0, 359, 0}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(EulerAngles(Euler(e)), e, 2e-3f);
    }
}

TEST(MathTest, EulerAnglesAreInZeroTo360) { ExpectNear(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 2e-3f); }

TEST(MathTest, LookRotationPointsForwardAndKeepsUp) {
    Quaternion q = LookRotation(Right, Up);
    ExpectNear(q * Forward, Right);
    ExpectNear(q * Up, Up);
    EXPECT_NEAR(Angle(LookRotation(Zero), Identity()), 0.0f, 1e-4f);
    ExpectNear(LookRotation(Up) * Forward, Up);
}

TEST(MathTest, AnglesBetweenVectors) {
    EXPECT_NEAR(Angle(Forward, Right), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Forward, Vector3(1, 0, 1)), 45.0f, 1e-4f);
    EXPECT_EQ(Angle(Zero, Forward), 0.0f);
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Forward, Left, Up), -90.0f, 1e-4f);
}

TEST(MathTest, InterpolationOfRotations) {
    Quaternion a = Identity(), b = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Euler(0, 45, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(Lerp(a, b, 0.5f), Euler(0, 45, 0)), 0.0f, 1e-3f);
    // A factor of 2 is held at the end rotation and does not overshoot to 180 degrees.
    EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30), Euler(0, 30, 0)), 0.0f, 1e-2f);
}

TEST(MathTest, MoveTowardsStopsAtTarget) {
    ExpectNear(MoveTowards(Zero, Vector3(10, 0, 0), 3), {3, 0, 0});
    ExpectNear(MoveTowards(Zero, Vector3(1, 0, 0), 3), {1, 0, 0});
    EXPECT_EQ(MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_EQ(MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
}

TEST(MathTest, ScalarHelpers) {
    EXPECT_NEAR(DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(DeltaAngle(10, 350), -20.0f, 1e-4f);
    // Going 3 along a length of 2 reaches the end and comes 1 back.
    EXPECT_NEAR(PingPong(3.0f, 2.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Repeat(-1.0f, 3.0f), 2.0f, 1e-5f);
    EXPECT_EQ(InverseLerp(2, 4, 3), 0.5f);
    ExpectNear(Normalized(Vector3(1e-7f, 0, 0)), Zero);
    ExpectNear(ProjectOnPlane(Vector3(1, 2, 3), Up), {1, 0, 3});
}
