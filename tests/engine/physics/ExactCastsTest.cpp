/*
 * Tests Cast, Gap and Raycast on placements worked out by hand, then Cast and Gap on random ones.
 * The helpers build shapes and measure the same distances in a plainer way, from single points or
 * from points sampled along the capsule's axis. The random test compares Gap with those samples
 * first and then lets WalkedCast search with Gap for the place where a cast should stop, so an
 * error in Gap would also upset the cast checks. The helpers report a miss as kNone, an infinite
 * distance.
 */
#include "engine/physics/ExactCasts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace engine;
using namespace engine::physics;
using namespace engine::physics::exact;

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

// `half` is half the length of the axis without the caps, so the lowest point lies at centre.y -
// half - radius.
Capsule Upright(const Vector3& centre, float radius, float half) {
    return {centre - Vector3(0, half, 0), centre + Vector3(0, half, 0), radius};
}

Capsule Moved(const Capsule& c, const Vector3& by) { return {c.a + by, c.b + by, c.radius}; }

Box MakeBox(const Vector3& centre, const Vector3& half, const Quaternion& rotation = math::Identity()) {
    return {centre, {rotation * Vector3(1, 0, 0), rotation * Vector3(0, 1, 0), rotation * Vector3(0, 0, 1)}, half};
}

Triangle MakeTri(const Vector3& a, const Vector3& b, const Vector3& c) {
    Triangle t;
    // ASSERT_TRUE needs a function returning void, so a degenerate triangle is reported here but
    // does not stop the test.
    EXPECT_TRUE(MakeTriangle(a, b, c, t));
    return t;
}

// Turns a miss into kNone so that hit and miss fit in one float. `out` is written on a hit only;
// after a miss the caller's Hit keeps what it had.
template <class Shape>
float CastDistance(const Capsule& c, const Vector3& d, float reach, const Shape& s, Hit* out = nullptr) {
    Hit hit;
    if (!Cast(c, d, reach, s, hit)) return kNone;
    if (out) *out = hit;
    return hit.distance;
}

// Distance from a point to each shape, the plain way, for checking the gaps.
float PointDistance(const Vector3& p, const Box& box) {
    Vector3 r = p - box.centre, local(glm::dot(r, box.axes[0]), glm::dot(r, box.axes[1]), glm::dot(r, box.axes[2]));
    // The box is treated as a smaller core grown by its rounding. A point within the core gives
    // -rounding, not its depth, so this cannot measure penetration.
    Vector3 core = box.half - Vector3(box.rounding);
    return glm::length(local - glm::clamp(local, -core, core)) - box.rounding;
}
float SegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    // A capsule with no axis length is a sphere; without this guard the division would be 0 / 0.
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
float PointDistance(const Vector3& p, const Triangle& tri) {
    float plane = glm::dot(p - tri.v[0], tri.normal);
    Vector3 onPlane = p - tri.normal * plane;
    // The point dropped onto the plane is inside when it lies on the inner side of all three
    // edges. Then the height above the plane is the distance; otherwise the nearest edge decides.
    bool inside = true;
    for (int i = 0; i < 3; ++i)
        inside &= glm::dot(glm::cross(tri.v[(i + 1) % 3] - tri.v[i], onPlane - tri.v[i]), tri.normal) >= 0;
    if (inside) return std::abs(plane);
    float best = kNone;
    for (int i = 0; i < 3; ++i) best = std::min(best, SegmentDistance(p, tri.v[i], tri.v[(i + 1) % 3]));
    return best;
}
float PointDistance(const Vector3& p, const Capsule& c) { return SegmentDistance(p, c.a, c.b) - c.radius; }

// The gap sampled along the capsule's axis: never below the exact one, and close above it.
template <class Shape>
float SampledGap(const Capsule& c, const Shape& s) {
    float best = kNone;
    for (int i = 0; i <= 4000; ++i) best = std::min(best, PointDistance(c.a + (c.b - c.a) * (i / 4000.0f), s));
    return best - c.radius;
}

// The first touch found from the gaps alone: the distance between two convex shapes is convex
// along a straight motion, so its first zero lies before its minimum and is found by bisection.
template <class Shape>
float WalkedCast(const Capsule& c, const Vector3& d, float reach, const Shape& s, float& lowest) {
    Vector3 n, p;
    // Depths beyond the radius are cut off at -radius. The flat bottom this makes does no harm to
    // the search, since any point on it counts as touching.
    auto gap = [&](float t) { return std::max(Gap(Moved(c, d * t), s, n, p), -c.radius); };
    float lo = 0, hi = reach;
    // Each pass drops the third of the range that cannot hold the minimum. If the capsule moves
    // away, the range shrinks towards 0 and the lowest gap stays positive, which is a miss.
    for (int i = 0; i < 200; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (gap(m1) < gap(m2)) hi = m2;
        else lo = m1;
    }
    float bottom = (lo + hi) / 2;
    lowest = gap(bottom);
    if (lowest > 0) return kNone;
    // From here the gap is positive at lo and not positive at hi, which holds only if the capsule
    // starts clear of the shape; check sees to that before calling.
    lo = 0, hi = bottom;
    for (int i = 0; i < 100; ++i) (gap((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
    return hi;
}

} // namespace

TEST(ExactCasts, MeetFacesEdgesAndCornersWhereTheyAre) {
    // Capsules of radius 0.5 and half length 0.5: 1 m from the centre to the lowest point.
    Box box = MakeBox({0, 0, 0}, {1, 1, 1});
    struct Case {
        const char* what;
        Vector3 start, direction;
        float distance;
        Vector3 normal;
    };
    // Distances come from the right triangle at the touch. For the top edge, the lower cap's
    // centre is 0.3 to the side of it, so it touches 0.4 above (0.3, 0.4, 0.5): it travels from y
    // = 4.5 to 1.4, which is 3.1.
    const Case cases[] = {
        {"onto the top face", {0, 5, 0}, {0, -1, 0}, 3, {0, 1, 0}},
        {"side into a face", {-5, 0, 0}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
        {"side onto an upright edge", {-5, 0, -1.25f}, {1, 0, 0}, 5 - 1 - std::sqrt(0.1875f), {-0.866f, 0, -0.5f}},
        {"bottom cap onto a top edge", {-1.3f, 5, 0}, {0, -1, 0}, 4.5f - 1.4f, {-0.6f, 0.8f, 0}},
        {"bottom cap onto a corner", {-1.3f, 5, -1.3f}, {0, -1, 0}, 5 - 1 - 1 + 0.5f - std::sqrt(0.07f),
         {-0.3f / 0.5f, std::sqrt(0.07f) / 0.5f, -0.3f / 0.5f}},
        {"passing by", {-5, 0, -1.6f}, {1, 0, 0}, kNone, {}},
        {"moving away", {0, 5, 0}, {0, 1, 0}, kNone, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hit hit;
        float distance = CastDistance(Upright(c.start, 0.5f, 0.5f), c.direction, 10, box, &hit);
        // After a miss `hit` holds no touch, so its normal and point must not be checked.
        if (c.distance == kNone) {
            EXPECT_EQ(distance, kNone);
            continue;
        }
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::dot(hit.normal, math::Normalized(c.normal)), 1.0f, 1e-4f);
        EXPECT_NEAR(PointDistance(hit.point, box), 0.0f, 1e-4f) << "the touch is on the box";
    }
    // A box whose edges are rounded by 1 cm is met on the rounding, a little inside its outline.
    box.rounding = 0.01f;
    Hit hit;
    ASSERT_TRUE(Cast(Capsule{{-1.05f, 3, 0}, {-1.05f, 3, 0}, 0.1f}, {0, -1, 0}, 5, box, hit));
    // The core's edge is at (-0.99, 0.99) and the sphere's centre passes 0.06 beside it. They
    // touch when the centre is 0.1 + 0.01 = 0.11 from that edge, about 0.092 above it.
    float above = std::sqrt(0.11f * 0.11f - 0.06f * 0.06f);
    EXPECT_NEAR(hit.distance, 3 - 0.99f - above, 1e-5f);
    EXPECT_NEAR(hit.point.x, -0.99f - 0.01f * 0.06f / 0.11f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.99f + 0.01f * above / 0.11f, 1e-5f);
}

TEST(ExactCasts, AStartInsideBlocksOnlyMotionGoingIn) {
    Box floor = MakeBox({0, -0.5f, 0}, {10, 0.5f, 10});
    Capsule sunk = Upright({0, 0.8f, 0}, 0.4f, 0.5f); // 0.1 m into the floor
    Hit hit;
    // The normal points up, the way out. Only motion against it is blocked, at distance 0; motion
    // along it or square to it passes.
    ASSERT_TRUE(Cast(sunk, {0, -1, 0}, 1, floor, hit));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    EXPECT_FALSE(Cast(sunk, {0, 1, 0}, 1, floor, hit)) << "leaving";
    EXPECT_FALSE(Cast(sunk, {1, 0, 0}, 1, floor, hit)) << "along the surface";

    Vector3 normal, point;
    EXPECT_NEAR(Gap(sunk, floor, normal, point), -0.1f, 1e-5f);
    // Through a whole thin slab: out the shorter way.
    Box slab = MakeBox({0, 0, 0}, {10, 0.05f, 10});
    // The axis runs from y = -0.2 to 0.8. Going up, its lower end must reach 0.05 + 0.4, a push of
    // 0.65; going down would take 0.8 + 0.05 + 0.4 = 1.25.
    EXPECT_NEAR(Gap(Upright({0, 0.3f, 0}, 0.4f, 0.5f), slab, normal, point), -(0.05f + 0.2f + 0.4f), 1e-5f);
    EXPECT_NEAR(normal.y, 1, 1e-5f);
    EXPECT_NEAR(point.y, 0.05f, 1e-5f) << "where it comes out, on the slab's top";
    Triangle tri = MakeTri({-5, 0, -5}, {0, 0, 5}, {5, 0, -5});
    EXPECT_NEAR(Gap(Upright({0, 0.3f, 0}, 0.4f, 0.5f), tri, normal, point), -(0.2f + 0.4f), 1e-5f);
    EXPECT_NEAR(normal.y, 1, 1e-5f);
    EXPECT_NEAR(point.y, 0, 1e-5f);
}

TEST(ExactCasts, RaysCrossTrianglesEitherWay) {
    float distance;
    Vector3 normal;
    Triangle tri = MakeTri({-1, 0, -1}, {0, 0, 1}, {1, 0, -1});
    ASSERT_TRUE(Raycast({0, 2, 0}, {0, -1, 0}, 10, tri, distance, normal));
    EXPECT_NEAR(distance, 2, 1e-6f);
    EXPECT_NEAR(normal.y, tri.normal.y > 0 ? 1 : -1, 1e-6f);
    ASSERT_TRUE(Raycast({0, -2, 0}, {0, 1, 0}, 10, tri, distance, normal));
    EXPECT_LT(glm::dot(normal, Vector3(0, 1, 0)), 0) << "faces the ray";
    EXPECT_FALSE(Raycast({2, 2, 0}, {0, -1, 0}, 10, tri, distance, normal)) << "beside it";
}

// Many random capsules, boxes, triangles and motions: every cast meets the shape where the gaps
// say it first touches, and every gap agrees with the distance sampled along the axis.
TEST(ExactCasts, AgreeWithTheGapsOnRandomShapesAndMotions) {
    // The seed fixes the generator's numbers, but the distribution and the order in which
    // arguments are evaluated may differ between toolchains, so the shapes can differ too.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), positive(0, 1);
    auto vec = [&](float scale) { return Vector3(unit(random), unit(random), unit(random)) * scale; };
    auto rotation = [&]() { return glm::normalize(Quaternion(unit(random), unit(random), unit(random), unit(random))); };
    int hits = 0, misses = 0, checked = 0;
    // A return or a failed ASSERT in here ends the check of this one shape; the loop goes on with
    // the next.
    auto check = [&](const Capsule& c, const Vector3& d, const auto& shape) {
        Vector3 n, p;
        float gap = Gap(c, shape, n, p);
        // SampledGap knows no penetration depth for boxes and triangles, so only separated shapes
        // are compared.
        if (gap >= 0) {
            EXPECT_NEAR(gap, SampledGap(c, shape), 2e-3f);
        }
        if (gap < 0.01f) return; // starts touching or inside: covered by the hand cases
        float lowest;
        float walked = WalkedCast(c, d, 4, shape, lowest);
        if (std::abs(lowest) < 0.01f) return; // grazing: the first touch is ill-posed
        ++checked;
        Hit hit;
        float cast = CastDistance(c, d, 4, shape, &hit);
        if (walked == kNone) {
            ++misses;
            EXPECT_EQ(cast, kNone);
            return;
        }
        ++hits;
        ASSERT_NE(cast, kNone);
        EXPECT_NEAR(cast, walked, 1e-3f);
        Capsule there = Moved(c, d * cast);
        // This call also refills `n` with the normal at the touch, which the next check compares
        // with the cast's, so the order matters.
        EXPECT_NEAR(Gap(there, shape, n, p), 0, 1e-3f);
        EXPECT_GT(glm::dot(hit.normal, n), 0.99f);
        EXPECT_NEAR(PointDistance(hit.point, shape), 0, 1e-3f);
        EXPECT_NEAR(SegmentDistance(hit.point, there.a, there.b), c.radius, 1e-3f);
    };
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        float half = i % 4 == 0 ? 0.0f : positive(random);
        Vector3 axis = i % 2 ? Vector3(0, 1, 0) : rotation() * Vector3(0, 1, 0);
        Vector3 centre = vec(2.5f);
        Capsule c{centre - axis * half, centre + axis * half, 0.05f + positive(random) * 0.5f};
        // Aims at a random point near the origin, where the shapes lie, so that many of the casts
        // hit.
        Vector3 d = glm::normalize(-centre + vec(1.0f));
        Box box = MakeBox(vec(0.3f), Vector3(0.05f) + Vector3(positive(random), positive(random), positive(random)),
                          i % 3 ? rotation() : math::Identity());
        // The half extents are at least 0.05, so a rounding of 0.04 still leaves a core of
        // positive size.
        box.rounding = i % 2 ? 0.0f : 0.04f;
        check(c, d, box);
        Triangle tri;
        if (MakeTriangle(vec(1.5f), vec(1.5f), vec(1.5f), tri)) check(c, d, tri);
        // Every fifth round the axis is zero and the other capsule becomes a sphere.
        Vector3 otherAxis = rotation() * Vector3(0, 1, 0) * positive(random) * (i % 5 ? 1.0f : 0.0f);
        Vector3 otherCentre = vec(0.5f);
        check(c, d, Capsule{otherCentre - otherAxis, otherCentre + otherAxis, 0.05f + positive(random) * 0.5f});
    }
    // The early returns in check could let the test pass with little compared. Of at most 1200
    // checks, more than 800 must get past them, with both hits and misses among them.
    EXPECT_GT(hits, 300);
    EXPECT_GT(misses, 50);
    EXPECT_GT(checked, 800);
}
