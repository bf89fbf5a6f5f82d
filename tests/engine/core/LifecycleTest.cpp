/*
 * Pins down when the engine calls component callbacks and what becomes of objects as they are
 * disabled, destroyed, copied or reparented. Recorder and the other small components write their
 * callbacks to one shared journal, which tests compare with an expected sequence after stepping
 * frames. Because the journal is a global, it has to be emptied between scenarios. Other tests
 * check weak references, time scaling and world poses directly, and the last two change the start
 * queue while it is being worked through.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the recording components, so the order of entries also shows the order between
// different objects.
std::vector<std::string> journal;

// Writes every callback it receives to the journal as "<tag>.<callback>".
class Recorder : public Component {
public:
    // Stays "r" until AddRecorder sets it. On an active object Awake and OnEnable run inside
    // AddComponent, so they are logged as "r.Awake" and "r.OnEnable".
    std::string label = "r";
    // Runs after the Update entry is written, so what it causes appears later in the journal.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        journal.push_back(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* o, std::string label) {
    auto* r = o->AddComponent<Recorder>();
    r->label = std::move(label);
    return r;
}

class Early : public Component {
public:
    // Lower values update sooner; Recorder declares none and is expected to come after this.
    static constexpr int ExecutionOrder = -100;
    void Update() override { journal.push_back("early.Update"); }
};

// Overrides no callback, so it should cost no update call.
class Plain : public Component {};

// Runs `onStart` from its Start.
class Starter : public Component {
public:
    std::function<void()> onStart;
    void Start() override {
        journal.push_back("starter.Start");
        if (onStart) onStart();
    }
};

class LifecycleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

} // namespace

TEST_F(LifecycleTest, CallbackOrderAcrossCases) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"created active",
         [] {
             // The label is set after AddComponent returns, so Awake still sees the default.
             AddRecorder(GameObject::Create("a"), "a");
             Step();
         },
         {"r.Awake", "r.OnEnable", "a.Start", "a.Update"}},
        {"created inactive, then activated",
         [] {
             GameObject* o = GameObject::Create("b");
             // Switched off before the component is added, which holds Awake back until
             // activation. By then the label is set, hence "b.Awake" rather than "r.Awake".
             o->SetActive(false);
             AddRecorder(o, "b");
             Step();
             journal.push_back("--");
             o->SetActive(true);
             Step();
         },
         {"--", "b.Awake", "b.OnEnable", "b.Start", "b.Update"}},
        {"parent deactivated",
         [] {
             GameObject* parent = GameObject::Create("p");
             GameObject* child = GameObject::Create("c", &parent->transform());
             AddRecorder(child, "c");
             Step();
             parent->SetActive(false);
             // A frame under an inactive parent must add no Update entry.
             Step();
             EXPECT_TRUE(child->ActiveSelf());
             EXPECT_FALSE(child->ActiveInHierarchy());
             // Enabling again calls OnEnable at once, and since no frame follows, neither Update
             // nor a second Start is expected.
             parent->SetActive(true);
         },
         {"r.Awake", "r.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnEnable"}},
        {"destroyed during its own Update",
         [] {
             Recorder* r = AddRecorder(GameObject::Create("d"), "d");
             r->onUpdate = [](Recorder& self) {
                 // Destruction is deferred: the rest of this callback still runs, so "after
                 // Destroy" comes ahead of OnDisable and OnDestroy.
                 Destroy(&self.gameObject());
                 journal.push_back("after Destroy");
             };
             Step();
             // A second frame shows that the destroyed recorder gets no further Update.
             Step();
         },
         {"r.Awake", "r.OnEnable", "d.Start", "d.Update", "after Destroy", "d.OnDisable", "d.OnDestroy"}},
        {"created during another's Update starts next frame",
         [] {
             Recorder* maker = AddRecorder(GameObject::Create("m"), "m");
             maker->onUpdate = [](Recorder& self) {
                 // Makes the hook act once; otherwise the second frame would create another
                 // recorder and add more entries.
                 self.onUpdate = nullptr;
                 AddRecorder(GameObject::Create("n"), "n");
             };
             Step();
             journal.push_back("--");
             Step();
         },
         {"r.Awake", "r.OnEnable", "m.Start", "m.Update", "r.Awake", "r.OnEnable", "--", "n.Start",
          "m.Update", "n.Update"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // Cleared after the reset, so anything old recorders write while being torn down can't
        // leak into this case.
        journal.clear();
        c.act();
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(LifecycleTest, AwakeRunsOnceAndDisabledComponentsSkipUpdate) {
    GameObject* o = GameObject::Create("o");
    Recorder* r = AddRecorder(o, "o");
    Step();
    r->SetEnabled(false);
    Step();
    o->SetActive(false);
    o->SetActive(true); // the component is disabled: no OnEnable
    // Gives OnEnable and later Update, but no second Awake or Start, since both have already run
    // for this component.
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "o.Start", "o.Update", "o.OnDisable",
                                                 "o.OnEnable", "o.Update"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirst) {
    // Created first on purpose: plain creation order would put "late" ahead, so only the execution
    // order can give the expected result.
    AddRecorder(GameObject::Create("late"), "late");
    GameObject::Create("early")->AddComponent<Early>();
    Step();
    // Drops the first frame's Awake, OnEnable and Start entries, leaving one frame of pure
    // updates.
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ComponentsWithoutUpdateAreNeverVisited) {
    for (int i = 0; i < 5; ++i) GameObject::Create()->AddComponent<Plain>();
    AddRecorder(GameObject::Create(), "x");
    Step();
    // Six components exist, but only the Recorder overrides Update, so one call is counted.
    EXPECT_EQ(Scene::Active().UpdateCallsLastFrame(), 1u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    GameObject* o = GameObject::Create("o");
    Recorder* r = AddRecorder(o, "o");
    Ref<Recorder> ref(r);
    Step();
    Destroy(r);
    EXPECT_TRUE(ref); // still there until the end of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "o.OnDestroy");
}

TEST_F(LifecycleTest, ReferencesReadEmptyAfterDestroy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    Ref<GameObject> childRef(child);
    Ref<Recorder> compRef(AddRecorder(child, "c"));
    // Only the parent is destroyed explicitly; the child and its component must go with it and
    // both references must read empty.
    Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(Scene::Active().Objects().empty());
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndPointsReferencesIntoTheCopy) {
    struct Holder : Component {
        Ref<GameObject> target;
        Ref<GameObject> outside;
        int value = 0;
    };
    // Stands outside the copied tree, so the copy must keep pointing at this same object, while
    // the reference to "part" must move to the copied part.
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("tmpl");
    original->transform().SetLocalPosition({1, 2, 3});
    GameObject* part = GameObject::Create("part", &original->transform());
    part->SetActive(false);
    auto* holder = original->AddComponent<Holder>();
    holder->target = part;
    holder->outside = outside;
    holder->value = 7;

    GameObject* copy = Instantiate(*original);
    auto* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->Name(), "tmpl(Clone)");
    EXPECT_EQ(copied->value, 7);
    // The lookup by name is tested first so that a missing part gives null instead of being
    // dereferenced.
    EXPECT_EQ(copied->target.Get(), copy->transform().Find("part") ? &copy->transform().Find("part")->gameObject() : nullptr);
    EXPECT_NE(copied->target.Get(), part);
    EXPECT_EQ(copied->outside.Get(), outside);
    EXPECT_FALSE(copied->target->ActiveSelf());
    EXPECT_EQ(copy->transform().Position(), Vector3(1, 2, 3));

    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    // Instantiating through a component copies its whole object and returns the matching component
    // of the copy.
    Holder* viaComponent = Instantiate(*holder, &parent->transform());
    ASSERT_NE(viaComponent, nullptr);
    // The local position (1, 2, 3) is kept under the new parent at (10, 0, 0), which gives (11, 2,
    // 3) in the world.
    EXPECT_EQ(viaComponent->transform().Position(), Vector3(11, 2, 3));
}

TEST_F(LifecycleTest, InstantiatedTreeAwakensOnlyAfterItIsComplete) {
    struct Reader : Component {
        Ref<GameObject> sibling;
        bool sawCopy = false;
        // Looks at another object of the tree and its component during Awake, which works only if
        // both already exist at that moment.
        void Awake() override { sawCopy = sibling && sibling->GetComponent<Recorder>() != nullptr; }
    };
    GameObject* original = GameObject::Create("tmpl");
    // Holds back the template's own Awake until the child, its recorder and the reference are in
    // place.
    original->SetActive(false);
    auto* reader = original->AddComponent<Reader>();
    GameObject* sib = GameObject::Create("sib", &original->transform());
    AddRecorder(sib, "s");
    reader->sibling = sib;
    original->SetActive(true);
    Step();
    journal.clear();
    GameObject* copy = Instantiate(*original);
    EXPECT_TRUE(copy->GetComponent<Reader>()->sawCopy);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = GameObject::Create()->AddComponent<Counter>();
    // 50 frames of 0.02 s make one second and are expected to give 50 fixed steps, one per frame.
    Run(50, 0.02f);
    EXPECT_EQ(c->fixed, 50);
    Time::SetTimeScale(0);
    Run(50, 0.02f);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_NEAR(Time::ScaledTime(), 1.0f, 1e-4f);
    // The paused frames still count here: 2 s have passed in real terms, against 1 s of scaled
    // time.
    EXPECT_NEAR(Time::UnscaledTime(), 2.0f, 1e-4f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(0.5f);
    // At half speed, 100 frames of 0.02 s advance scaled time by 1 s, adding 50 fixed steps to the
    // earlier 50.
    Run(100, 0.02f);
    EXPECT_EQ(c->fixed, 100);
    // Frames are counted even while paused: 50 + 50 + 100.
    EXPECT_EQ(Time::FrameCount(), 200u);
}

TEST_F(LifecycleTest, SetParentKeepsOrReplacesTheWorldPose) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetRotation(math::Euler(0, 90, 0));
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({0, 0, 1});
    // With true the world position is kept, so the local one has to be worked out anew from the
    // parent's offset and turn.
    a->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(math::Distance(a->transform().Position(), {0, 0, 1}), 0.0f, 1e-5f);
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({0, 0, 1});
    b->transform().SetParent(&parent->transform(), false);
    // With false the local position is kept: the parent's 90 degree yaw turns local +z into world
    // +x, so (0, 0, 1) lands at (5 + 1, 0, 0).
    EXPECT_NEAR(math::Distance(b->transform().Position(), {6, 0, 0}), 0.0f, 1e-5f);
    EXPECT_EQ(parent->transform().ChildCount(), 2);
    // Refused: a parent cannot become its own child's child.
    parent->transform().SetParent(&a->transform());
    EXPECT_EQ(parent->transform().Parent(), nullptr);
}

// A Start may destroy an object whose components still wait in the same batch, or switch a
// waiting component off and on so that it is queued again and then starts in that batch; the
// freed components are never touched again (the sanitizer build sees any use after free).
TEST_F(LifecycleTest, AStartThatDestroysOrRequeuesWaitingComponentsLeavesNothingDangling) {
    // Created first so that its Start runs while the victim and the flickering recorder still wait
    // in the batch.
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    GameObject* victim = GameObject::Create("victim");
    AddRecorder(victim, "victim");
    GameObject* requeued = GameObject::Create("requeued");
    Recorder* flicker = AddRecorder(requeued, "flicker");
    starter->onStart = [&] {
        DestroyImmediate(victim);
        flicker->SetEnabled(false);
        // Queues the recorder a second time, yet it must start only once.
        flicker->SetEnabled(true);
    };
    Step();
    Destroy(requeued); // started, yet still queued from its second enabling
    Step();
    // A fresh component shows that the start queue still works after the stale entries.
    GameObject::Create("next")->AddComponent<Recorder>()->label = "next";
    Step();
    const std::vector<std::string> starts = [] {
        std::vector<std::string> s;
        for (const std::string& line : journal)
            if (line.ends_with(".Start")) s.push_back(line);
        return s;
    }();
    // The victim is absent because it was destroyed before its turn.
    EXPECT_EQ(starts, (std::vector<std::string>{"starter.Start", "flicker.Start", "next.Start"}));
}

// A component switched off when its turn in a start batch comes, and on again by a later Start of
// that batch, still starts: once, in the next phase.
TEST_F(LifecycleTest, AComponentSwitchedBackOnLaterInItsStartBatchStillStarts) {
    // Creation order matters: the recorder must sit between the two starters, so that one disables
    // it before its turn and the other enables it after that turn has passed.
    auto* first = GameObject::Create("first")->AddComponent<Starter>();
    Recorder* late = AddRecorder(GameObject::Create("late"), "late");
    auto* second = GameObject::Create("second")->AddComponent<Starter>();
    first->onStart = [&] { late->SetEnabled(false); };
    second->onStart = [&] { late->SetEnabled(true); };
    Step();
    // A second frame leaves room for the delayed Start, and would also expose a repeated one.
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 1);
}
