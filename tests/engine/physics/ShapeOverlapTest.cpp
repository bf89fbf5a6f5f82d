/*
 * Checks a yes-or-no overlap test against an independent measure of the distance between two
 * shapes. Random specifications and poses are drawn from a seeded generator and built into real
 * collision shapes for the code under test. The same specifications also give nearest points, from
 * which the distance is found by going back and forth between the shapes. Results too close to the
 * surface are left unjudged. Meshes are covered separately, since for them the test gives no
 * answer.
 */
#include "engine/physics/ShapeOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace engine;
using namespace engine::physics;

namespace {

struct ShapeSpec {
    ShapeKind kind;
    Vector3 size; // box: half extents; sphere: radius in x; capsule: radius in x, full height in y

    std::unique_ptr<CollisionShape> Make() const {
        switch (kind) {
        case ShapeKind::Box: return CollisionShape::Box(size);
        case ShapeKind::Sphere: return CollisionShape::Sphere(size.x);
        case ShapeKind::Capsule: return CollisionShape::Capsule(size.x, size.y);
        case ShapeKind::Mesh: break;
        }
        return nullptr;
    }
    // A capsule's height changes by twice the amount so that its core keeps its length: (y + 2b) /
    // 2 - (x + b) equals y / 2 - x. A negative amount moves the surface inwards everywhere.
    ShapeSpec Grown(float by) const {
        return kind == ShapeKind::Box ? ShapeSpec{kind, size + Vector3(by)} : ShapeSpec{kind, size + Vector3(by, 2 * by, by)};
    }
    float Reach() const { return kind == ShapeKind::Box ? glm::length(size) : std::max(size.x, size.y * 0.5f); }

    // The point of the shape at `pose` nearest to `p`.
    Vector3 Closest(const Pose& pose, const Vector3& p) const {
        // The conjugate undoes a rotation only for unit quaternions, so the pose's rotation must
        // be normalised.
        const Vector3 local = glm::conjugate(pose.rotation) * (p - pose.position);
        Vector3 nearest = local;
        if (kind == ShapeKind::Box) {
            nearest = glm::clamp(local, -size, size);
        } else {
            // Half the length of the core segment; a sphere's core is a single point. With radius
            // 0.5 and height 3 it is 1, and the local point (2, 0.4, 0) gives the core point (0,
            // 0.4, 0) and the nearest point (0.5, 0.4, 0).
            const float half = kind == ShapeKind::Capsule ? size.y * 0.5f - size.x : 0;
            const Vector3 core(0, std::clamp(local.y, -half, half), 0);
            const Vector3 out = local - core;
            // A point already inside is its own nearest point. The test also keeps a point on the
            // core itself, where the length is zero, away from the division.
            if (glm::length(out) > size.x) nearest = core + out * (size.x / glm::length(out));
        }
        return pose.position + pose.rotation * nearest;
    }
};

// The distance between two convex shapes (0 when they share a point), by projecting a point onto
// each in turn: an answer that owes nothing to the code under test.
float Distance(const ShapeSpec& a, const Pose& poseA, const ShapeSpec& b, const Pose& poseB) {
    Vector3 onA = a.Closest(poseA, poseB.position), onB = b.Closest(poseB, onA);
    for (int i = 0; i < 5000; ++i) {
        const Vector3 nextA = a.Closest(poseA, onB), nextB = b.Closest(poseB, nextA);
        // Progress can be slow when surfaces nearly touch, hence the high limit on rounds. The
        // loop ends early once both points together move less than 1e-7.
        const bool settled = glm::length(nextA - onA) + glm::length(nextB - onB) < 1e-7f;
        onA = nextA;
        onB = nextB;
        if (settled) break;
    }
    return glm::length(onA - onB);
}

ShapeSpec RandomSpec(ShapeKind kind, std::mt19937& random) {
    std::uniform_real_distribution<float> length(0.1f, 2.0f);
    if (kind == ShapeKind::Box) return {kind, {length(random), length(random), length(random)}};
    const float radius = length(random) * 0.5f;
    // Adding a length of at least 0.1 to twice the radius leaves a capsule with a real core
    // segment. A sphere is built from the first value alone.
    return {kind, {radius, 2 * radius + length(random), radius}};
}

Quaternion RandomRotation(std::mt19937& random) {
    std::normal_distribution<float> n;
    // Four independent normal values, normalised, give rotations spread evenly over all
    // directions.
    return glm::normalize(Quaternion(n(random), n(random), n(random), n(random)));
}

} // namespace

// On random poses of every pair of kinds, the answer agrees with the shapes' distance wherever
// they are more than 2 mm apart or more than 2 mm into each other.
TEST(ShapeOverlap, AgreesWithTheDistanceAwayFromTheSurface) {
    constexpr float kTolerance = 0.002f;
    // The fixed seed makes the draws repeat from run to run, so the trial number in a failure
    // message leads back to the same shapes.
    std::mt19937 random(7);
    const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Capsule};
    // Both loops cover all three kinds, so each mixed pair is tried in both argument orders.
    for (ShapeKind a : kinds)
        for (ShapeKind b : kinds) {
            SCOPED_TRACE(testing::Message() << "kinds " << int(a) << " and " << int(b));
            int overlapping = 0;
            for (int trial = 0; trial < 300; ++trial) {
                const ShapeSpec specA = RandomSpec(a, random), specB = RandomSpec(b, random);
                std::uniform_real_distribution<float> offset(-1.0f, 1.0f);
                const float reach = specA.Reach() + specB.Reach();
                const Pose poseB{{offset(random), offset(random), offset(random)}, RandomRotation(random)};
                const Pose poseA{poseB.position + Vector3(offset(random), offset(random), offset(random)) * (0.7f * reach),
                                 RandomRotation(random)};
                const bool ours = *ShapesOverlap(*specA.Make(), poseA, *specB.Make(), poseB);
                overlapping += ours;
                if (Distance(specA, poseA, specB, poseB) > kTolerance) {
                    EXPECT_FALSE(ours) << "trial " << trial;
                }
                // Both shapes are shrunk by 2 mm. If they still meet, the full shapes are well
                // into each other and the answer must be yes. Pairs that satisfy neither condition
                // are too close to call and go unchecked.
                if (Distance(specA.Grown(-kTolerance), poseA, specB.Grown(-kTolerance), poseB) < 1e-5f) {
                    EXPECT_TRUE(ours) << "trial " << trial;
                }
            }
            // Between 30 and 270 of the 300 trials must overlap. Otherwise nearly all would fall
            // on one side and an answer that was constant could pass.
            EXPECT_GT(overlapping, 30);
            EXPECT_LT(overlapping, 270);
        }
}

TEST(ShapeOverlap, LeavesMeshesToTheContactTest) {
    const auto mesh = CollisionShape::Mesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    const auto box = CollisionShape::Box({1, 1, 1});
    // No value means the question was not answered, which differs from false: the triangle here
    // lies inside the box, so false would be wrong.
    EXPECT_FALSE(ShapesOverlap(*mesh, Pose{}, *box, Pose{}).has_value());
}
