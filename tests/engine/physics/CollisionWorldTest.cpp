/*
 * Puts shapes into a collision world and checks what rays, sphere casts and contact queries
 * report, mostly against a floor whose top lies at height zero. Bodies are added with a shape, a
 * pose and a description, and a filter then decides which of them a query may see. Tests often
 * stack several bodies on one line, so the body that is hit shows which ones were skipped. The
 * shape tests look at the Bullet shape underneath to check tile counts and bounds.
 */
#include "engine/physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace engine::physics;

namespace {

// The floor is centred at -0.5 with a half height of 0.5, so its top is at 0 and heights can be
// read as distances. Its initializer uses the world and the floor shape, so both must be declared
// before it.
struct WorldWithFloor : ::testing::Test {
    CollisionWorld world;
    std::unique_ptr<CollisionShape> floorShape = CollisionShape::Box({10, 0.5f, 10});
    std::unique_ptr<CollisionShape> boxShape = CollisionShape::Box({0.5f, 0.5f, 0.5f});
    Body* floor = world.Add(*floorShape, Pose{{0, -0.5f, 0}}, BodyDesc{});
};

} // namespace

TEST_F(WorldWithFloor, RayHitsTheClosestSurfaceWithItsNormalAndDistance) {
    // The box goes on layer 3, so the later mask holding only layer 0 looks through it to the
    // floor. Its top is at 2.5, which puts the first hit at 10 - 2.5 = 7.5.
    Body* box = world.Add(*boxShape, Pose{{0, 2, 0}}, BodyDesc{3});
    WorldHit hit;
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, box);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

    QueryFilter onlyDefault;
    onlyDefault.layerMask = LayerMask::Bit(0);
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, onlyDefault, hit));
    EXPECT_EQ(hit.body, floor);
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, 5, QueryFilter{}, hit)) << "beyond reach";
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, 1, 0}, 100, QueryFilter{}, hit)) << "wrong way";
}

TEST_F(WorldWithFloor, QueriesSkipTriggersUnlessAskedAndSkipTheIgnoredOwner) {
    int owner = 0;
    Body* trigger = world.Add(*boxShape, Pose{{0, 2, 0}}, BodyDesc{0, true});
    Body* own = world.Add(*boxShape, Pose{{0, 4, 0}}, BodyDesc{0, false, &owner});
    WorldHit hit;
    QueryFilter filter;
    filter.ignoreOwner = &owner;
    // Both boxes lie in the path and each is skipped by a different rule: the lower one is a
    // trigger, the upper one carries the ignored owner. The distance is how far the sphere's
    // centre travels, 10 - 0.25 = 9.75, while the hit point lies on the floor itself.
    ASSERT_TRUE(world.SphereCast({0, 10, 0}, 0.25f, {0, -1, 0}, 100, filter, hit));
    EXPECT_EQ(hit.body, floor);
    EXPECT_NEAR(hit.distance, 9.75f, 2e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 2e-3f);
    filter.onlyTriggers = true;
    ASSERT_TRUE(world.SphereCast({0, 10, 0}, 0.25f, {0, -1, 0}, 100, filter, hit));
    EXPECT_EQ(hit.body, trigger);
    // Resetting the filter drops the ignored owner as well, so the upper box becomes the first hit
    // again.
    filter = {};
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, filter, hit));
    EXPECT_EQ(hit.body, own);
}

TEST_F(WorldWithFloor, RayFromInsideABodyDoesNotHitIt) {
    world.Add(*boxShape, Pose{{0, 2, 0}}, BodyDesc{});
    WorldHit hit;
    // The ray starts at the centre of the box and would have to leave through its lower face, yet
    // it reports the floor.
    ASSERT_TRUE(world.Raycast({0, 2, 0}, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, floor);
}

TEST_F(WorldWithFloor, MovedAndRemovedBodiesAnswerAtTheirNewPlace) {
    Body* box = world.Add(*boxShape, Pose{{0, 2, 0}}, BodyDesc{});
    world.SetPose(box, Pose{{5, 2, 0}});
    WorldHit hit;
    ASSERT_TRUE(world.Raycast({5, 10, 0}, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, box);
    world.Remove(box);
    ASSERT_TRUE(world.Raycast({5, 10, 0}, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, floor);
    // Only the fixture's floor remains once the box is removed.
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST_F(WorldWithFloor, ContactsReportDepthAndOutwardNormal) {
    auto sphere = CollisionShape::Sphere(0.5f);
    std::vector<Contact> contacts;
    // The sphere's lowest point is at 0.3 - 0.5 = -0.2, and an overlap is reported as a negative
    // distance. The normal points from the floor towards the sphere.
    world.Contacts(*sphere, Pose{{0, 0.3f, 0}}, QueryFilter{}, contacts);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].distance, -0.2f, 2e-3f);
    EXPECT_NEAR(contacts[0].normal.y, 1.0f, 1e-3f);
    // Emptied so that the contact found above cannot be mistaken for a result of the next query,
    // where the sphere hovers 0.1 above the floor.
    contacts.clear();
    world.Contacts(*sphere, Pose{{0, 0.6f, 0}}, QueryFilter{}, contacts);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(WorldWithFloor, MeshesAreHitOnEitherSide) {
    auto mesh = CollisionShape::Mesh({{-1, 3, -1}, {1, 3, -1}, {0, 3, 1}}, {0, 2, 1});
    ASSERT_NE(mesh, nullptr);
    Body* tri = world.Add(*mesh, Pose{}, BodyDesc{});
    WorldHit hit;
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, tri);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // This ray starts between the floor and the triangle and looks up, so it meets the other side.
    // The normal faces back against the ray in both directions, whatever the winding of the
    // triangle.
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {0, 1, 0}, 100, QueryFilter{}, hit));
    EXPECT_EQ(hit.body, tri);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
    // The centre stops one radius above the triangle: 10 - 3 - 0.5 = 6.5.
    ASSERT_TRUE(world.SphereCast({0, 10, 0}, 0.5f, {0, -1, 0}, 100, QueryFilter{}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 2e-3f);
    // Index 5 points past the two vertices given, so no shape is built and the caller gets null.
    EXPECT_EQ(CollisionShape::Mesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 5}), nullptr);
}

TEST_F(WorldWithFloor, RaysFromJustAboveASurfaceHitItAndRaysLeavingItDoNot) {
    WorldHit hit;
    // At the smallest height the tolerance is wider than the distance itself, so there the hit and
    // its normal are the real check.
    for (float height : {0.0005f, 0.005f, 0.015f}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(world.Raycast({1, height, 1}, {0, -1, 0}, 1, QueryFilter{}, hit));
        EXPECT_NEAR(hit.distance, height, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    }
    // The start lies exactly on the floor's top face, and a ray heading away from it must not
    // count that touch as a hit.
    EXPECT_FALSE(world.Raycast({1, 0, 1}, {0, 1, 0}, 5, QueryFilter{}, hit)) << "head room above a ledge";
}

TEST(CollisionShapeTest, AHugeBoxIsBuiltFromAFewHundredTilesAndStillAnswersRays) {
    CollisionWorld world;
    std::unique_ptr<CollisionShape> huge = CollisionShape::Box({3200, 3200, 3200});
    // This has to stop the test on failure, because the cast on the next line is only valid for a
    // compound shape.
    ASSERT_TRUE(huge->Native()->isCompound());
    EXPECT_LE(static_cast<btCompoundShape*>(huge->Native())->getNumChildShapes(), 512);
    world.Add(*huge, Pose{{0, 0, 0}}, BodyDesc{});
    WorldHit hit;
    ASSERT_TRUE(world.Raycast({100, 4000, -50}, {0, -1, 0}, 1000, QueryFilter{}, hit));
    EXPECT_NEAR(hit.point.y, 3200.0f, 0.05f);
}

TEST(CollisionShapeTest, LengthsThatAreNotFiniteOrPastTheWorldBuildBoundedShapes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The three cases are a finite length far too large, one that is not a number, and infinities
    // of both signs.
    for (const Vector3& half : {Vector3{1e38f, 1, 1}, Vector3{nan, 1, 1}, Vector3{inf, -inf, 1}}) {
        std::unique_ptr<CollisionShape> box = CollisionShape::Box(half);
        btVector3 min, max;
        box->Native()->getAabb(btTransform::getIdentity(), min, max);
        // A comparison with a value that is not a number is false, so this catches such a bound as
        // well as one that is too large.
        EXPECT_LE(max.x(), math::WorldExtent + 1);
        EXPECT_TRUE(std::isfinite(min.y()) && std::isfinite(max.y()));
    }
    for (float length : {nan, inf, 1e38f}) {
        btVector3 min, max;
        CollisionShape::Sphere(length)->Native()->getAabb(btTransform::getIdentity(), min, max);
        EXPECT_TRUE(std::isfinite(max.x()) && max.x() <= math::WorldExtent + 1);
        CollisionShape::Capsule(length, length)->Native()->getAabb(btTransform::getIdentity(), min, max);
        EXPECT_TRUE(std::isfinite(max.y()) && max.y() <= math::WorldExtent + 1);
    }
}

// Rays must land on the faces they cross, not a hair inside or beside them: probes near a box's
// centre column (where the player stands and its shadow falls) and grazing ones alike.
TEST(CollisionWorldRays, HitEveryFaceTheyCrossExactly) {
    // How the size is read depends on the kind of shape. The expected normal is given before
    // rotation and need not have unit length, since it is normalized and turned by the shape's
    // rotation when compared.
    struct Case {
        const char* name;
        ShapeKind kind;
        Vector3 size;     // box half extents; sphere (radius); capsule (radius, height)
        Vector3 centre;
        Vector3 euler;    // degrees
        Vector3 origin;
        Vector3 direction;
        float distance;   // expected along the ray
        Vector3 normal;   // in the shape's own axes
    };
    // Two distances need some geometry. A vertical line through the centre of the box tilted by 30
    // degrees leaves it at 1 / cos 30, about 1.155, so the hit is at 8.845. The ray 0.002 beside
    // the sphere's axis meets it at a height of sqrt(0.25 - 0.000004) above the centre. Capsule
    // heights include the caps: 1.8 centred at 0.9 ends at 1.8, and 4 - 1.8 = 2.2.
    const Case cases[] = {
        {"box, centre column", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {0, 2, 0}, {}, {0, 10, 0}, {0, -1, 0}, 7.5f, {0, 1, 0}},
        {"box, 3 mm off centre", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {0, 2, 0}, {}, {0.003f, 10, -0.002f}, {0, -1, 0}, 7.5f, {0, 1, 0}},
        {"box, 9 mm off centre", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {0, 2, 0}, {}, {-0.009f, 10, 0.004f}, {0, -1, 0}, 7.5f, {0, 1, 0}},
        {"box, from its top", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {0, 2, 0}, {}, {0.001f, 2.5f, 0}, {0, -1, 0}, 0.0f, {0, 1, 0}},
        {"box, near its rim", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {0, 2, 0}, {}, {0.499f, 3, 0.499f}, {0, -1, 0}, 0.5f, {0, 1, 0}},
        {"flat slab, centre", ShapeKind::Box, {3, 1, 2}, {0, 1, 8}, {}, {0, 4, 8}, {0, -1, 0}, 2.0f, {0, 1, 0}},
        {"tiled ground, centre", ShapeKind::Box, {30, 0.5f, 30}, {0, -0.5f, 0}, {}, {0.002f, 1.7f, -0.001f}, {0, -1, 0}, 1.7f, {0, 1, 0}},
        {"turned box, top", ShapeKind::Box, {0.5f, 0.5f, 0.5f}, {1, 0, 1}, {0, 45, 0}, {1.004f, 5, 1}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"tilted box, face", ShapeKind::Box, {1, 1, 1}, {0, 0, 0}, {0, 0, 30}, {0, 10, 0}, {0, -1, 0}, 10 - 1 / std::cos(0.5235988f), {0, 1, 0}},
        {"box, side face", ShapeKind::Box, {0.5f, 1, 0.5f}, {0, 1, 5}, {}, {0, 1.001f, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {"sphere, pole", ShapeKind::Sphere, {0.5f, 0, 0}, {0, 1, 0}, {}, {0.002f, 6, 0}, {0, -1, 0}, 4.5f + 0.5f - std::sqrt(0.25f - 0.000004f), {0.004f, 1, 0}},
        {"capsule, cap", ShapeKind::Capsule, {0.35f, 1.8f, 0}, {0, 0.9f, 0}, {}, {0, 4, 0}, {0, -1, 0}, 2.2f, {0, 1, 0}},
        {"capsule, side", ShapeKind::Capsule, {0.35f, 1.8f, 0}, {0, 0.9f, 0}, {}, {0, 1, -3}, {0, 0, 1}, 2.65f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, so no shape from an earlier case can take the hit.
        CollisionWorld world;
        std::unique_ptr<CollisionShape> shape = c.kind == ShapeKind::Box      ? CollisionShape::Box(c.size)
                                                : c.kind == ShapeKind::Sphere ? CollisionShape::Sphere(c.size.x)
                                                                              : CollisionShape::Capsule(c.size.x, c.size.y);
        Quaternion rotation = math::Euler(c.euler.x, c.euler.y, c.euler.z);
        Body* body = world.Add(*shape, Pose{c.centre, rotation}, BodyDesc{});
        WorldHit hit;
        // A miss is recorded and the loop goes on, so one failing case does not hide the others;
        // the checks below need a filled hit.
        if (!world.Raycast(c.origin, c.direction, 100, QueryFilter{}, hit)) {
            ADD_FAILURE() << "missed";
            continue;
        }
        EXPECT_EQ(hit.body, body);
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        Vector3 expectedPoint = c.origin + c.direction * c.distance;
        EXPECT_NEAR(math::Distance(hit.point, expectedPoint), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(hit.normal, rotation * math::Normalized(c.normal)), 1.0f, 1e-5f);
    }
}
