/*
 * Checks when a singleton component becomes reachable through Ins(), when it stops being so, and
 * which object wins if several exist. SceneManager stands for the kind that code must create
 * itself, and ScreenRegistry for the kind that Ins() creates on demand. Both count their own
 * start-up calls, so a test can tell a new instance from a reused one. Destruction takes effect at
 * the end of a frame, so the tests call Step() between engine::Destroy and the check that
 * something is gone.
 */
#include "extension/AutoInstantiateSingletonKelo.h"
#include "extension/DontDestroyTag.h"
#include "extension/Singleton.h"
#include "extension/common/TakeScreenShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KeloExtension;

namespace {

class SceneManager : public Singleton<SceneManager> {
public:
    void SetUp() override {
        Singleton::SetUp();
        // Read after the base SetUp and stored, because the test can look only once AddComponent
        // has returned, when registration would be visible anyway.
        sawSelfRegistered = Ins() == this;
        ++setUps;
    }
    bool sawSelfRegistered = false;
    int setUps = 0;
};

namespace tools {
class ScreenRegistry : public AutoInstantiateSingletonKelo<ScreenRegistry> {
public:
    void Awake() override { ++awakes; }
    int awakes = 0;
};
} // namespace tools

int CountNamed(const std::string& name) {
    int count = 0;
    // Objects already queued for destruction are skipped, so the count covers those that will
    // outlive the current frame.
    for (auto& object : engine::Scene::Active().Objects())
        if (object->Name() == name && !object->IsDestroyQueued()) ++count;
    return count;
}

} // namespace

class SingletonTest : public testsupport::EngineFixture {};

TEST_F(SingletonTest, RegistersWhenCreatedThenRunsSetUp) {
    EXPECT_EQ(SceneManager::Ins(), nullptr);
    auto* manager = engine::GameObject::Create("Managers")->AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Ins(), manager);
    EXPECT_TRUE(manager->sawSelfRegistered);
    EXPECT_EQ(manager->setUps, 1);
}

TEST_F(SingletonTest, RegistersOnFirstActivationWhenCreatedInactive) {
    auto* object = engine::GameObject::Create("Managers");
    // Deactivation has to come before AddComponent; on an active object the component would
    // register at once, as in the test above.
    object->SetActive(false);
    object->AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Ins(), nullptr);
    object->SetActive(true);
    EXPECT_NE(SceneManager::Ins(), nullptr);
}

TEST_F(SingletonTest, LastCreatedWinsAndOnlyTheRegisteredOneClearsOnDestroy) {
    struct Case {
        const char* name;
        bool destroyFirst;
        bool destroySecond;
        int expected; // 0 none, 1 first, 2 second
    };
    // The second instance replaces the first, so destroying the first must leave Ins() on the
    // second. Destroying the second gives null even though the first is still alive: there is no
    // fallback to an older instance.
    const std::vector<Case> cases = {
        {"both alive", false, false, 2},
        {"first destroyed", true, false, 2},
        {"second destroyed", false, true, 0},
        {"both destroyed", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngine();
        auto* first = engine::GameObject::Create("A")->AddComponent<SceneManager>();
        auto* second = engine::GameObject::Create("B")->AddComponent<SceneManager>();
        if (c.destroyFirst) engine::Destroy(&first->gameObject());
        if (c.destroySecond) engine::Destroy(&second->gameObject());
        Step();
        SceneManager* expected = c.expected == 2 ? second : c.expected == 1 ? first : nullptr;
        EXPECT_EQ(SceneManager::Ins(), expected);
    }
}

TEST_F(SingletonTest, StaysRegisteredUntilTheEndOfTheFrameItIsDestroyedIn) {
    auto* manager = engine::GameObject::Create("Managers")->AddComponent<SceneManager>();
    // Destroys the component alone; its game object stays in the scene.
    engine::Destroy(manager);
    EXPECT_EQ(SceneManager::Ins(), manager);
    Step();
    EXPECT_EQ(SceneManager::Ins(), nullptr);
}

TEST_F(SingletonTest, EngineResetLetsGo) {
    engine::GameObject::Create("Managers")->AddComponent<SceneManager>();
    engine::ResetEngine();
    EXPECT_EQ(SceneManager::Ins(), nullptr);
}

TEST_F(SingletonTest, AutoInstanceIsCreatedOnceNamedAfterItsTypeAndKeptAcrossLevels) {
    // The holder's name uses the bare type name, without the enclosing tools namespace.
    const std::string name = "[Kelo Extension] ScreenRegistry";
    EXPECT_EQ(CountNamed(name), 0);
    tools::ScreenRegistry* first = tools::ScreenRegistry::Ins();
    tools::ScreenRegistry* again = tools::ScreenRegistry::Ins();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(CountNamed(name), 1);
    EXPECT_EQ(first->gameObject().Name(), name);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_TRUE(first->gameObject().IsDontDestroyOnLoad());
    // The singleton is the one component listed, so the holder object carries nothing else here.
    EXPECT_EQ(first->gameObject().Components().size(), 1u);
}

TEST_F(SingletonTest, AutoInstanceIsRecreatedAfterItIsDestroyed) {
    // A Ref compares equal to null once its object is destroyed, whereas a raw pointer would be
    // left dangling for the check below.
    engine::Ref<tools::ScreenRegistry> first = tools::ScreenRegistry::Ins();
    engine::Destroy(&first->gameObject());
    Step();
    EXPECT_EQ(first, nullptr);
    tools::ScreenRegistry* second = tools::ScreenRegistry::Ins();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CountNamed("[Kelo Extension] ScreenRegistry"), 1);
    EXPECT_EQ(second->awakes, 1);
}

TEST_F(SingletonTest, AutoInstancePlacedByHandIsNotRegistered) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<tools::ScreenRegistry>();
    // Ins() does not adopt an instance that was added by hand; it supplies another one, which must
    // survive the destruction of the placed one.
    EXPECT_NE(tools::ScreenRegistry::Ins(), placed);
    engine::Destroy(placed);
    Step();
    EXPECT_NE(tools::ScreenRegistry::Ins(), nullptr);
}

TEST_F(SingletonTest, DontDestroyTagKeepsTheWholeHierarchy) {
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child", &root->transform());
    auto* grandChild = engine::GameObject::Create("GrandChild", &child->transform());
    // The tag sits two levels down, yet the root gets marked, and at once: no Step() comes before
    // the check.
    grandChild->AddComponent<DontDestroyTag>();
    EXPECT_TRUE(root->IsDontDestroyOnLoad());
}

TEST_F(SingletonTest, ScreenShotHolderIsASceneSingletonWithItsDefaultFolder) {
    auto* shots = engine::GameObject::Create("Shots")->AddComponent<Common::TakeScreenShot>();
    EXPECT_EQ(Common::TakeScreenShot::Ins(), shots);
    EXPECT_EQ(shots->path, "D:/Screenshots");
}
