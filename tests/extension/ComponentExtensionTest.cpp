/*
 * Checks helpers for lists of components and for objects, using live components made in a fresh
 * engine scene. The lists hold plain pointers and may contain null entries, and entries are found
 * by instance id or by distance. The delayed show is a coroutine, so it needs a component to host
 * it and frames to advance it.
 */
#include "extension/ComponentExtension.h"
#include "extension/GameObjectExtension.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;

namespace {
class Marker : public engine::Component {};

class Host : public engine::Component {};
} // namespace

class ComponentExtensionTest : public testsupport::EngineFixture {
protected:
    Marker* MakeAt(float x) {
        auto* object = engine::GameObject::Create("Marker");
        object->transform().SetPosition({x, 0, 0});
        return object->AddComponent<Marker>();
    }
};

TEST_F(ComponentExtensionTest, ListsHoldEachComponentOnceAndDropThemById) {
    Marker* a = MakeAt(1);
    Marker* b = MakeAt(2);
    std::vector<Marker*> list;
    EXPECT_TRUE(ComponentExtension::AddUniqueComponent(list, a));
    EXPECT_FALSE(ComponentExtension::AddUniqueComponent(list, a));
    EXPECT_TRUE(ComponentExtension::AddUniqueComponent(list, b));
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_FALSE(ComponentExtension::AddUniqueComponent<Marker>(list, nullptr));
    EXPECT_TRUE(ComponentExtension::ContainComponent(list, b));
    EXPECT_EQ(ComponentExtension::FindComponent(list, b->GetInstanceID()), b);
    EXPECT_EQ(ComponentExtension::PopComponent(list, a->GetInstanceID()), a);
    // The first pop took it out of the list, so the same id now finds nothing.
    EXPECT_EQ(ComponentExtension::PopComponent(list, a->GetInstanceID()), nullptr);
    EXPECT_TRUE(ComponentExtension::RemoveComponent(list, b));
    EXPECT_TRUE(list.empty());
}

TEST_F(ComponentExtensionTest, PicksByDistanceFromAPoint) {
    // From the origin the distances are 5, 1 and 3; the marker at -1 is nearest because distance
    // ignores the sign. The null entry must be skipped, and ToTransforms drops it, leaving three
    // of four.
    std::vector<Marker*> list{MakeAt(5), nullptr, MakeAt(-1), MakeAt(3)};
    EXPECT_EQ(ComponentExtension::GetNearest(list, {0, 0, 0}), list[2]);
    EXPECT_EQ(ComponentExtension::GetFurthest(list, {0, 0, 0}), list[0]);
    EXPECT_EQ(ComponentExtension::GetNearest(std::vector<Marker*>{}, {0, 0, 0}), nullptr);
    EXPECT_EQ(ComponentExtension::ToTransforms(list).size(), 3u);
}

TEST_F(ComponentExtensionTest, ObjectHelpersAddOnceAndShowAfterADelay) {
    auto* object = engine::GameObject::Create("Thing");
    Marker* first = GameObjectExtension::AddComponentIfAbsent<Marker>(*object);
    EXPECT_EQ(GameObjectExtension::AddComponentIfAbsent<Marker>(*object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);

    // The null in the middle shows that both helpers pass over it and still reach the last object.
    std::vector<engine::Ref<engine::GameObject>> shown{engine::GameObject::Create("A"), nullptr,
                                                        engine::GameObject::Create("B")};
    GameObjectExtension::SetActive(shown, false);
    EXPECT_FALSE(shown[0]->ActiveSelf());
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    host->StartCoroutine(GameObjectExtension::ShowAfter(shown, 0.5f));
    // Two frames of 0.2 make 0.4 seconds, short of the 0.5 delay; the next two bring it to 0.8.
    Run(2, 0.2f);
    EXPECT_FALSE(shown[2]->ActiveSelf());
    Run(2, 0.2f);
    EXPECT_TRUE(shown[0]->ActiveSelf());
    EXPECT_TRUE(shown[2]->ActiveSelf());
}
