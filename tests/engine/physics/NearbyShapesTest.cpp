/*
 * Compares the shape pieces gathered from a small box with the collision world they came from. The
 * fixture fills a world with a floor, a wedge and a pillar that queries should meet, and with
 * three boxes that the filter should hide. One test puts the same casts and rays to the pieces and
 * to the world; the other checks contacts against depths worked out from the geometry. Gather runs
 * before the pieces are queried.
 */
#include "engine/physics/NearbyShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

// The core's ends lie 1 m apart and the radius adds 0.4 m beyond each, so the capsule is 1.8 m
// tall, the size of the probe that the world sweeps.
exact::Capsule Upright(const Vector3& centre) { return {centre - Vector3(0, 0.5f, 0), centre + Vector3(0, 0.5f, 0), 0.4f}; }

struct NearbyShapesScene : ::testing::Test {
    // The world, shapes and owner stand before the bodies because the body initialisers call Add,
    // which uses them, and members are initialised in declaration order.
    CollisionWorld world;
    std::vector<std::unique_ptr<CollisionShape>> shapes;
    int owner = 0;
    Body* floor = Add(CollisionShape::Box({50, 0.5f, 50}), {0, -0.5f, 0});
    // A wedge model, turned, as level models come: its slope faces -z.
    Body* wedge = Add(CollisionShape::Mesh({{-2, 0, 0}, {2, 0, 0}, {-2, 0, 3}, {2, 0, 3}, {-2, 2, 3}, {2, 2, 3}},
                                           {0, 4, 1, 1, 4, 5, 0, 1, 2, 1, 3, 2, 2, 4, 3, 3, 4, 5, 0, 2, 4, 1, 5, 3}),
                      {0, 0, 4}, math::Euler(0, 20, 0));
    Body* pillar = Add(CollisionShape::Capsule(0.5f, 3), {-4, 1.5f, 0});
    Body* trigger = Add(CollisionShape::Box({1, 1, 1}), {4, 1, 0}, math::Identity(), BodyDesc{0, true});
    Body* own = Add(CollisionShape::Box({1, 1, 1}), {0, 1, -4}, math::Identity(), BodyDesc{0, false, &owner});
    Body* masked = Add(CollisionShape::Box({1, 1, 1}), {0, 5, 0}, math::Identity(), BodyDesc{3});
    QueryFilter filter = [this] {
        QueryFilter f;
        f.ignoreOwner = &owner;
        f.layerMask = LayerMask::Bit(0);
        return f;
    }();

    Body* Add(std::unique_ptr<CollisionShape> shape, const Vector3& at, const Quaternion& rotation = math::Identity(),
              const BodyDesc& desc = {}) {
        shapes.push_back(std::move(shape));
        return world.Add(*shapes.back(), Pose{at, rotation}, desc);
    }
};

} // namespace

// The nearby pieces answer as the world's own queries do (within the rounding of the world's
// box edges), whatever small box was gathered first.
TEST_F(NearbyShapesScene, CastsAndRaysMeetWhatTheWorldsQueriesMeet) {
    auto probe = CollisionShape::Capsule(0.4f, 1.8f);
    NearbyShapes nearby;
    // The box reaches 0.5 m to each side, yet the cases travel up to 20 m and one starts at {1, 4,
    // 5}, so the answers must reach beyond what was asked for here.
    nearby.Gather(world, filter, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f});
    struct Case {
        Vector3 from, direction;
        Body* expected;
    };
    // Towards -x the capsule's side starts at -0.4 and the pillar's surface is at -3.5, so they
    // meet after 3.1 m. The three cases with no body point at the trigger, the ignored owner's box
    // and the masked layer.
    const Case cases[] = {
        {{0, 3, 0}, {0, -1, 0}, floor},   {{0, 1, 0}, {0, 0, 1}, wedge},  {{0, 1, 0}, {-1, 0, 0}, pillar},
        {{0, 1, 0}, {1, 0, 0}, nullptr},  {{0, 1, 0}, {0, 0, -1}, nullptr}, {{0, 1, 0}, {0, 1, 0}, nullptr},
        {{1, 4, 5}, {0, -1, 0}, wedge},   {{0.5f, 1, 1}, math::Normalized(Vector3(-0.3f, 0, 1)), wedge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " along " << c.direction.x
                                        << "," << c.direction.y << "," << c.direction.z);
        WorldHit ours, theirs;
        bool met = nearby.Cast(Upright(c.from), c.direction, 20, ours);
        ASSERT_EQ(met, c.expected != nullptr);
        ASSERT_EQ(world.Sweep(*probe, Pose{c.from}, c.from + c.direction * 20.0f, filter, theirs), met);
        if (met) {
            EXPECT_EQ(ours.body, c.expected);
            EXPECT_EQ(theirs.body, c.expected);
            EXPECT_NEAR(ours.distance, theirs.distance, 0.02f);
            EXPECT_GT(glm::dot(ours.normal, theirs.normal), 0.99f);
        }
        bool rayMet = nearby.Raycast(c.from, c.direction, 20, ours);
        ASSERT_EQ(world.Raycast(c.from, c.direction, 20, filter, theirs), rayMet);
        if (rayMet) {
            EXPECT_EQ(ours.body, theirs.body);
            EXPECT_NEAR(ours.distance, theirs.distance, 1e-3f);
            EXPECT_GT(glm::dot(ours.normal, theirs.normal), 0.999f);
        }
    }
}

TEST_F(NearbyShapesScene, ContactsNameEveryPieceOverlappedAndHowDeep) {
    NearbyShapes nearby;
    nearby.Gather(world, filter, {-1, -1, -1}, {1, 1, 1});
    std::vector<Contact> contacts;
    // The axes of capsule and pillar are 0.8 m apart and their radii sum to 0.9; the capsule's
    // lowest point is 0.8 - 0.9 = -0.1.
    nearby.Contacts(Upright({-3.2f, 0.8f, 0}), contacts); // 0.1 m into the floor and the pillar
    ASSERT_EQ(contacts.size(), 2u);
    for (const auto& c : contacts) {
        EXPECT_NEAR(c.distance, -0.1f, 1e-4f);
        EXPECT_NEAR(glm::dot(c.normal, c.body == floor ? math::Up : math::Right), 1.0f, 1e-4f);
        EXPECT_FALSE(c.onTriangle);
    }
    contacts.clear();
    nearby.Contacts(Upright({0, 0.95f, 0}), contacts);
    EXPECT_TRUE(contacts.empty()) << "clear of everything by 5 cm";
    // In the wedge's own frame this is 1.5 m up the 3 m slope, where the surface is 1 m high. The
    // capsule's core runs from 0.7 to 1.7 and crosses it, while its bottom at 0.3 stays off the
    // floor, so the wedge is the one body to report.
    Vector3 underSlope = Vector3(0, 1.2f, 4) + math::Euler(0, 20, 0) * Vector3(0, 0, 1.5f);
    nearby.Contacts(Upright(underSlope), contacts);
    ASSERT_FALSE(contacts.empty()) << "into the wedge's slope";
    for (const auto& c : contacts) {
        EXPECT_EQ(c.body, wedge);
        EXPECT_TRUE(c.onTriangle);
        EXPECT_LT(c.distance, 0);
    }
}
