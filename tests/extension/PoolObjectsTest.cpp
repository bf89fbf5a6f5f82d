/*
 * Tests the object pool: inactive templates are copied on spawn, and recycled copies are parked
 * under the pool's object in a queue chosen by name, then handed out again. The tests follow
 * single copies through this cycle by pointer and through counters in the item's hooks.
 * Auto-recycling, placement under a parent and recycling whole lists build on the same path.
 */
#include "extension/PoolExtension.h"
#include "extension/PoolObjects.h"
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using KeloExtension::PoolObjects;
using KeloExtension::RecylableObject;

// Counts the hook calls, which lets a test tell a recycle that took effect from one that was
// ignored.
class CountingItem : public RecylableObject {
public:
    int spawns = 0, recycles = 0;
    void OnSpawn() override {
        RecylableObject::OnSpawn();
        ++spawns;
    }
    void OnRecyle() override { ++recycles; }
};

class OtherItem : public RecylableObject {};

class PoolObjectsTest : public testsupport::EngineFixture {
protected:
    template <class T = CountingItem>
    T* MakeTemplate(const std::string& name) {
        // The object's name matters: it becomes the name of the queue that its copies share.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static PoolObjects& Pool() { return *PoolObjects::Ins(); }
};

TEST_F(PoolObjectsTest, RecycledCopiesAreReusedOldestParkedFirst) {
    auto* coin = MakeTemplate("Coin");
    CountingItem* a = Pool().Spawn(coin);
    CountingItem* b = Pool().Spawn(coin);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->gameObject().ActiveInHierarchy());
    EXPECT_EQ(a->PoolName(), "Coin");
    EXPECT_EQ(a->spawns, 1);

    // b is parked before a, so the queue hands out b first.
    b->Recyle();
    a->Recyle();
    EXPECT_TRUE(b->IsInPool());
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    EXPECT_EQ(b->transform().Parent(), &Pool().transform());
    EXPECT_EQ(Pool().gameObject().Name(), "[Kelo Extension] PoolObjects");

    size_t objectsBefore = engine::Scene::Active().Objects().size();
    EXPECT_EQ(Pool().Spawn(coin), b);
    EXPECT_EQ(Pool().Spawn(coin), a);
    EXPECT_EQ(engine::Scene::Active().Objects().size(), objectsBefore);  // nothing new was made
    EXPECT_FALSE(a->IsInPool());
    EXPECT_EQ(a->spawns, 2);
}

TEST_F(PoolObjectsTest, RecyclingTwiceParksOnce) {
    auto* coin = MakeTemplate("Coin");
    CountingItem* a = Pool().Spawn(coin);
    a->Recyle();
    a->Recyle();
    EXPECT_EQ(a->recycles, 1);
    EXPECT_EQ(Pool().ParkedCount("Coin"), 1u);
}

TEST_F(PoolObjectsTest, TemplatesSharingANameShareOneQueue) {
    auto* coin = MakeTemplate("Item");
    auto* other = MakeTemplate<OtherItem>("Item");
    CountingItem* a = Pool().Spawn(coin);
    a->Recyle();
    // The parked CountingItem is handed out for the other template, and is not an OtherItem.
    EXPECT_EQ(Pool().Spawn(other), nullptr);
    // The failed spawn still took the copy out of the queue, so nothing is parked and the caller
    // gets no pointer to it.
    EXPECT_FALSE(a->IsInPool());
    EXPECT_EQ(Pool().ParkedCount("Item"), 0u);
}

TEST_F(PoolObjectsTest, AutoRecycleCountsFromTheLatestSpawn) {
    auto* effect = MakeTemplate("Boom");
    effect->isAutoRecyle = true;
    effect->timeAutoRecyle = 1.0f;
    CountingItem* a = Pool().Spawn(effect);
    Run(30, 1.0f / 60);  // half a second
    a->Recyle();
    EXPECT_EQ(Pool().Spawn(effect), a);
    // The first spawn was due at 1.0 s; the second, made at 0.5 s, is due at 1.5 s. The clock is
    // at 1.25 s after this run, and 20 more frames bring it to about 1.58 s.
    Run(45, 1.0f / 60);  // 0.75 s after the second spawn: the first timer would have fired
    EXPECT_FALSE(a->IsInPool());
    Run(20, 1.0f / 60);
    EXPECT_TRUE(a->IsInPool());
    // One recycle by hand and one by the timer.
    EXPECT_EQ(a->recycles, 2);
}

TEST_F(PoolObjectsTest, SpawnUnderParentZeroesLocalPlacement) {
    auto* hat = MakeTemplate("Hat");
    // The template's own offset of 5 must not reach the copy, which takes the parent's place.
    hat->transform().SetPosition({5, 0, 0});
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->transform().SetPosition({0, 2, 0});

    CountingItem* worn = Pool().Spawn(hat, &head->transform());
    EXPECT_EQ(worn->transform().Parent(), &head->transform());
    EXPECT_EQ(worn->transform().Position(), engine::Vector3(0, 2, 0));

    // Without a parent a fresh copy is a root; a reused one stays under the pool's object.
    CountingItem* loose = Pool().Spawn(hat, static_cast<engine::Transform*>(nullptr));
    EXPECT_EQ(loose->transform().Parent(), nullptr);
    EXPECT_EQ(loose->transform().Position(), engine::Vector3(0, 0, 0));
    // Moving the pool's object makes the two cases differ: a reused copy sits at 7, a root would
    // sit at 0.
    Pool().transform().SetPosition({0, 0, 7});
    loose->Recyle();
    CountingItem* again = Pool().Spawn(hat, static_cast<engine::Transform*>(nullptr));
    EXPECT_EQ(again, loose);
    EXPECT_EQ(again->transform().Parent(), &Pool().transform());
    EXPECT_EQ(again->transform().Position(), engine::Vector3(0, 0, 7));
}

TEST_F(PoolObjectsTest, SpawnAtPositionAndRotation) {
    auto* coin = MakeTemplate("Coin");
    CountingItem* a = Pool().Spawn(coin, engine::Vector3(1, 2, 3), engine::math::Euler(0, 90, 0));
    EXPECT_EQ(a->transform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(a->transform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolObjectsTest, RecyclingAListEmptiesItEvenWhenSomeWereParked) {
    auto* coin = MakeTemplate("Coin");
    std::vector<CountingItem*> coins = {Pool().Spawn(coin), Pool().Spawn(coin), Pool().Spawn(coin)};
    coins[1]->Recyle();
    // Recyle clears the vector it is given, so the pointers are kept aside for the checks.
    std::vector<CountingItem*> copy = coins;
    KeloExtension::PoolExtension::Recyle(coins);
    EXPECT_TRUE(coins.empty());
    for (CountingItem* c : copy) EXPECT_EQ(c->recycles, 1);
    EXPECT_EQ(Pool().ParkedCount("Coin"), 3u);
}

} // namespace
