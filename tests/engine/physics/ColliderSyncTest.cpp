// The collision world follows only what moved; these are the ways a collider's pose can change
// without its own transform being set, and the ways a collider leaves and comes back.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// A box two levels under a root, 5 m ahead of the origin.
struct Chain {
    GameObject* root;
    GameObject* parent;
    GameObject* box;
};

// One way of changing a pose, with the ray that must find the box afterwards. Distances run to the
// near face, not to the centre: a box centred at 5 with a half depth of 0.5 is hit at 4.5.
struct SyncCase {
    const char* name;
    std::function<void(Chain&)> change;
    Vector3 rayDirection;
    float distance; // to the first hit along the ray from the origin
};

class ColliderSync : public testsupport::EngineFixture, public testing::WithParamInterface<SyncCase> {
protected:
    Chain MakeChain() {
        Chain c;
        c.root = GameObject::Create("Root");
        c.parent = GameObject::Create("Parent", &c.root->transform());
        c.box = GameObject::Create("Box", &c.parent->transform());
        c.box->transform().SetLocalPosition({0, 0, 5});
        c.box->AddComponent<BoxCollider>();
        return c;
    }
    // A miss comes back as -1, which no expected distance equals, so a lost collider fails the
    // comparison instead of reading an unfilled hit.
    static float Distance(const Vector3& direction) {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, direction, hit, 100) ? hit.distance : -1;
    }
};

TEST_P(ColliderSync, QueriesSeeTheNewPoseAndKeepFollowingIt) {
    const SyncCase& c = GetParam();
    Chain chain = MakeChain();
    // This query comes before the change so that the case starts from a collider already
    // registered at its old pose; without it a first-time registration could hide a missed update.
    ASSERT_NEAR(Distance(math::Forward), 4.5f, 1e-3f); // in the world and synced
    c.change(chain);
    EXPECT_NEAR(Distance(c.rayDirection), c.distance, 1e-3f);
    // Still watched after the change: moving the root 1 m ahead moves every box with it.
    chain.root->transform().Translate({0, 0, 1}, true);
    // The dot product turns the 1 m step along +z into a change of ray length. A forward ray gets
    // 1 m longer, while the backward ray of the turned case goes from 4.5 to 3.5, as that box
    // comes nearer to the origin.
    EXPECT_NEAR(Distance(c.rayDirection), c.distance + glm::dot(c.rayDirection, Vector3(0, 0, 1)), 1e-3f);
}

// Most expected values are the root's shift plus the box's local 5 minus 0.5, so a root at 3 gives
// 7.5. Scaling the root by 2 acts on both the offset and the box: the centre goes to 10, the half
// depth to 1, and the hit is at 9.
const SyncCase kSyncCases[] = {
    {"GrandparentMoved", [](Chain& c) { c.root->transform().SetPosition({0, 0, 3}); }, math::Forward, 7.5f},
    {"GrandparentMovedTwiceWithTheParentReadBetween",
     [](Chain& c) {
         c.root->transform().SetPosition({0, 0, 1});
         (void)c.parent->transform().Position();
         // The parent's pose was read after the first move, so a result worked out then must not
         // survive this second one. A stale pose would give 5.5 instead of 7.5.
         c.root->transform().SetPosition({0, 0, 3});
     },
     math::Forward, 7.5f},
    {"GrandparentScaled", [](Chain& c) { c.root->transform().SetLocalScale({2, 2, 2}); }, math::Forward, 9.0f},
    {"GrandparentTurnedAround", [](Chain& c) { c.root->transform().SetRotation(math::Euler(0, 180, 0)); },
     math::Back, 4.5f},
    {"DeactivatedMovedReactivated",
     [](Chain& c) {
         c.box->SetActive(false);
         // The move happens while the box is inactive, so coming back has to pick up the current
         // pose, not the one it left with.
         c.root->transform().SetPosition({0, 0, 3});
         c.box->SetActive(true);
     },
     math::Forward, 7.5f},
    {"ParentDeactivatedMovedReactivated",
     [](Chain& c) {
         c.parent->SetActive(false);
         c.root->transform().SetPosition({0, 0, 3});
         c.parent->SetActive(true);
     },
     math::Forward, 7.5f},
    {"DisabledMovedEnabled",
     [](Chain& c) {
         c.box->GetComponent<BoxCollider>()->SetEnabled(false);
         // Here only the component is off and its object stays active, and the move comes from the
         // parent, not the root.
         c.parent->transform().SetPosition({0, 0, 3});
         c.box->GetComponent<BoxCollider>()->SetEnabled(true);
     },
     math::Forward, 7.5f},
    {"ReparentedKeepingLocalValues",
     [](Chain& c) {
         GameObject* other = GameObject::Create("Other", &c.root->transform());
         other->transform().SetPosition({0, 0, 10});
         // Passing false keeps the local offset of 5, so the box jumps to 10 + 5 = 15 without its
         // own local values changing.
         c.box->transform().SetParent(&other->transform(), false);
     },
     math::Forward, 14.5f},
    {"ReparentedKeepingTheWorldPoseThenNewParentMoved",
     [](Chain& c) {
         GameObject* other = GameObject::Create("Other", &c.root->transform());
         // Passing true leaves the box at 5 in the world, so this step alone changes nothing a ray
         // could see. The next move shows whether the collider now follows its new parent: 5 + 2 -
         // 0.5 = 6.5.
         c.box->transform().SetParent(&other->transform(), true);
         other->transform().SetPosition({0, 0, 2});
     },
     math::Forward, 6.5f},
    {"ColliderAddedToAnAlreadyMovedObject",
     [](Chain& c) {
         GameObject* late = GameObject::Create("Late", &c.parent->transform());
         late->transform().SetLocalPosition({0, 0, 2});
         c.root->transform().SetPosition({0, 0, 1});
         // The collider is added last, after both moves, so its first pose must come from the
         // whole chain: 1 + 2 - 0.5 = 2.5. The chain's first box, now at 6, lies behind it and
         // cannot take the hit.
         late->AddComponent<BoxCollider>();
     },
     math::Forward, 2.5f},
};

INSTANTIATE_TEST_SUITE_P(Changes, ColliderSync, testing::ValuesIn(kSyncCases),
                         [](const testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

class ColliderSyncLifetime : public testsupport::EngineFixture {};

TEST_F(ColliderSyncLifetime, ALayerChangeReachesTheWorldWithoutAMove) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({0, 0, 5});
    box->AddComponent<BoxCollider>();
    // The mask leaves out layer 8 and still hits, which shows that the box starts on another layer
    // and is already in the world before the layer changes.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, 100, ~LayerMask::Bit(8)));
    box->SetLayer(8);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, math::Forward, 100, ~LayerMask::Bit(8)));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, 100, LayerMask::Bit(8)));
}

TEST_F(ColliderSyncLifetime, BoxesOfOneSizeShareAShapeYetResizeAlone) {
    GameObject* near = GameObject::Create("Near");
    near->transform().SetPosition({0, 0, 5});
    near->AddComponent<BoxCollider>();
    GameObject* side = GameObject::Create("Side");
    side->transform().SetPosition({3, 0, 5});
    side->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Scale and size multiply: a depth of 2 times 3 gives a half depth of 3, so the face is at 5 -
    // 3 = 2. The width grows to 3, reaching x = 1.5, which keeps this box clear of the second ray
    // at x = 3.
    near->transform().SetLocalScale({3, 3, 3});
    near->GetComponent<BoxCollider>()->SetSize({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, math::Forward, hit, 100));
    // Had the resize touched a shape both boxes use, this neighbour would have changed too; it
    // must still be hit at 4.5.
    EXPECT_EQ(&hit.collider->gameObject(), side);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

// Moves its own object in Update, then destroys another one.
struct MoveThenDestroy : Component {
    GameObject* victim = nullptr;
    // The victim is moved before it is destroyed, so it goes with a pose change still pending.
    // Clearing the pointer makes later updates move only this object.
    void Update() override {
        transform().Translate({0, 0, 1}, true);
        if (victim) {
            victim->transform().Translate({0, 0, 1}, true);
            Destroy(victim);
            victim = nullptr;
        }
    }
};

TEST_F(ColliderSyncLifetime, CollidersDestroyedAfterMovingLeaveNoTraceAndTheRestKeepFollowing) {
    auto box = [](float z) {
        GameObject* object = GameObject::Create("Box");
        object->transform().SetPosition({0, 0, z});
        object->AddComponent<BoxCollider>();
        return object;
    };
    GameObject* first = box(5);
    GameObject* second = box(8);
    GameObject* third = box(11);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));

    first->transform().SetPosition({0, 0, 6}); // waiting for the next sync when it goes
    DestroyImmediate(first);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_EQ(&hit.collider->gameObject(), second);

    // The victim at 8 stands in front of the third box at 11, so the ray can reach the third only
    // if the victim is gone after one step. The third has then moved to 12, giving 11.5, and the
    // next step adds another metre.
    third->AddComponent<MoveThenDestroy>()->victim = second;
    Application::Instance().Step(1.0f / 60.0f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_EQ(&hit.collider->gameObject(), third);
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
    Application::Instance().Step(1.0f / 60.0f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 12.5f, 1e-3f);
}

} // namespace
