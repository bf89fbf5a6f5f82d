/*
 * Exercises the transform helpers on small hierarchies: setters for a single component, conversion
 * of object lists to positions, searches among descendants, distance filters and turning a
 * character. The searches differ in order: those that return one result go level by level, while
 * those that return a list go down each branch before the next. The distance filters differ in
 * whether a point exactly on the limit counts.
 */
#include "extension/TransformExtension.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;
using engine::Vector3;

using testsupport::ExpectNear;

class TransformExtensionTest : public testsupport::EngineFixture {};

TEST_F(TransformExtensionTest, SettersReplaceOneComponentOnly) {
    auto* parent = engine::GameObject::Create("Parent");
    // An offset parent makes world and local positions differ, so a setter that used the wrong
    // space would be caught: world x 4 must become local x 4 - 10 = -6.
    parent->transform().SetPosition({10, 0, 0});
    auto& t = engine::GameObject::Create("Thing", &parent->transform())->transform();
    t.SetLocalPosition({1, 2, 3});
    TransformExtension::SetLocalPositionY(t, 5);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 5, 3));
    TransformExtension::SetPositionX(t, 4);
    ExpectNear(t.Position(), {4, 5, 3});
    ExpectNear(t.LocalPosition(), {-6, 5, 3});
    TransformExtension::SetLocalScaleZ(t, 2);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 2));

    t.SetLocalEulerAngles({30, 40, 50});
    TransformExtension::SetLocalEulerAngleX(t, 0);
    TransformExtension::SetLocalEulerAngleZ(t, 0);
    ExpectNear(t.LocalEulerAngles(), {0, 40, 0});
}

TEST_F(TransformExtensionTest, ToVectorsSkipsEmptyAndDestroyedEntries) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    auto* c = engine::GameObject::Create("C");
    a->transform().SetPosition({1, 0, 0});
    b->transform().SetPosition({2, 0, 0});
    c->transform().SetPosition({3, 0, 0});
    std::vector<engine::Ref<engine::GameObject>> points{a, nullptr, b, c};
    engine::Destroy(b);
    // b is not gone until the frame ends; after that its Ref counts as empty, just like the null
    // entry.
    Step();
    EXPECT_EQ(TransformExtension::ToVectors(points), (std::vector<Vector3>{{1, 0, 0}, {3, 0, 0}}));
    std::vector<engine::Transform*> raw{&a->transform(), nullptr};
    EXPECT_EQ(TransformExtension::ToVectors(raw).size(), 1u);
}

TEST_F(TransformExtensionTest, SearchesDescendantsBreadthOrDepthFirst) {
    // root ─ left ─ deep "Target"
    //      └ right "Target" (tag Goal) ─ "TargetChild" (tag Goal)
    auto* root = engine::GameObject::Create("Root");
    auto* left = engine::GameObject::Create("Left", &root->transform());
    auto* deep = engine::GameObject::Create("Target", &left->transform());
    auto* right = engine::GameObject::Create("Target", &root->transform());
    auto* rightChild = engine::GameObject::Create("TargetChild", &right->transform());
    right->SetTag("Goal");
    rightChild->SetTag("Goal");
    // With deep tagged too, the single search has to choose between a match at depth two in the
    // first branch and one at depth one in the second.
    deep->SetTag("Goal");
    auto& r = root->transform();

    EXPECT_EQ(TransformExtension::FindObjectByName(r, "Target"), &right->transform());
    // The starting transform itself is not a candidate.
    EXPECT_EQ(TransformExtension::FindObjectByName(r, "Root"), nullptr);
    EXPECT_EQ(TransformExtension::FindObjectByNameContain(r, "Child"), &rightChild->transform());
    EXPECT_EQ(TransformExtension::FindObjectWithTag(r, "Goal"), right);
    // Depth first, so deep comes before right, the reverse of what the single search prefers.
    // "TargetChild" is left out because the whole name must match.
    EXPECT_EQ(TransformExtension::FindObjectsByName(r, "Target"),
              (std::vector<engine::Transform*>{&deep->transform(), &right->transform()}));
    EXPECT_EQ(TransformExtension::FindObjectsByNameContain(r, "Target").size(), 3u);
    EXPECT_EQ(TransformExtension::FindObjectsWithTag(r, "Goal"), (std::vector<engine::GameObject*>{deep, right, rightChild}));
    // Direct children only, in sibling order.
    EXPECT_EQ(TransformExtension::ChildsList(r), (std::vector<engine::Transform*>{&left->transform(), &right->transform()}));
    EXPECT_EQ(TransformExtension::ChildsQueue(r).front(), &left->transform());
}

TEST_F(TransformExtensionTest, DistanceFilters) {
    auto make = [](float x) { auto* o = engine::GameObject::Create("P"); o->transform().SetPosition({x, 0, 0}); return &o->transform(); };
    std::vector<engine::Transform*> all{make(1), make(2), make(3), make(4)};
    // Both limits are exclusive here: the points at distance 1 and 4 drop out. OutRange likewise
    // leaves out the point exactly at 3.
    EXPECT_EQ(TransformExtension::InRange(all, {0, 0, 0}, 1, 4), (std::vector<engine::Transform*>{all[1], all[2]}));
    EXPECT_EQ(TransformExtension::OutRange(all, {0, 0, 0}, 3), (std::vector<engine::Transform*>{all[3]}));
    // This check includes its limit: the points at 1 and 3 are exactly 2 apart.
    EXPECT_TRUE(TransformExtension::IsInRange(*all[0], *all[2], 2));
    EXPECT_FALSE(TransformExtension::IsInRange(*all[0], *all[3], 2.9f));
}

TEST_F(TransformExtensionTest, CharacterLooksAtTheTargetOnTheGroundPlane) {
    auto& t = engine::GameObject::Create("Character")->transform();
    // The target's height is ignored, so from the origin (5, 30, 0) gives the direction (1, 0, 0)
    // with no upward tilt. For the next target nothing is left once height is dropped, so there is
    // no direction to turn to.
    TransformExtension::CharacterLook(t, Vector3(5, 30, 0));
    ExpectNear(t.Forward(), {1, 0, 0});
    TransformExtension::CharacterLook(t, Vector3(0, -10, 0)); // straight below: keeps facing
    ExpectNear(t.Forward(), {1, 0, 0});
}
