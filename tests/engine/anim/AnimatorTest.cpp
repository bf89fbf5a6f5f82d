/*
 * Checks how an Animator moves through its states, fires clip events and poses bones. The tests
 * share one rig, an object with a child bone and a two-state controller built in code, and move it
 * on by hand with Advance or through whole engine frames with Step and Run. The keys and times in
 * the controller are what the steps in the tests are measured against, so a change to one needs a
 * look at the other.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// It sits on the same object as the Animator and keeps the string of each event in the order of
// arrival.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> seen;
    void OnAnimationEvent(const AnimationEvent& e) override { seen.push_back(e.stringParameter); }
};

std::shared_ptr<AnimatorController> MakeController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->SetAssetName("idle");
    idle->length = 1.0f;
    // The bone's track goes from 0 to 40 degrees in half a second, while the one in the climb clip
    // has a single key at 90, so the angle alone tells which clip is posing the bone.
    idle->tracks = {{"Arm", {{0, {0, 0, 0}}, {0.5f, {0, 0, 40}}}}};
    auto climb = std::make_shared<AnimationClip>();
    climb->SetAssetName("climb");
    climb->length = 1.0f;
    climb->loop = false;
    climb->tracks = {{"Arm", {{0, {0, 0, 90}}}}};
    climb->events = {{0.4f, "PatchEvent", "climb"}};
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Climb", AnimatorParameterType::Trigger}, {"State", AnimatorParameterType::Int}};
    c->states = {{"Idle", idle}, {"Climb", climb}};
    // The first transition names no source state and waits for the trigger. The second has no
    // condition and is taken once the climb clip has played through.
    c->transitions = {{"", "Climb", {{"Climb", ConditionMode::If}}, false, 0.0f},
                      {"Climb", "Idle", {}, true, 0.1f}};
    c->defaultState = "Idle";
    return c;
}

class AnimatorTest : public testsupport::EngineFixture {
protected:
    GameObject* rig = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        rig = GameObject::Create("rig");
        // The child's name must match the track name in both clips, since that is how a track is
        // tied to its bone.
        GameObject::Create("Arm", &rig->transform());
        animator = rig->AddComponent<Animator>();
        log = rig->AddComponent<EventLog>();
        animator->SetController(MakeController());
    }
};

} // namespace

TEST_F(AnimatorTest, TriggerTakesTransitionOnceAndClipEventFiresOnce) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Climb");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Climb");
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Climb"))); // consumed
    // Climb has played 0.3 s at most by now, short of its event at 0.4 s.
    animator->Advance(0.2f);
    EXPECT_TRUE(log->seen.empty());
    animator->Advance(0.2f); // passes 0.4 s
    EXPECT_EQ(log->seen, std::vector<std::string>{"climb"});
    animator->Advance(0.2f);
    EXPECT_EQ(log->seen.size(), 1u);
    // The steps now add up to 1.2 s, past the clip's length of 1 s, and the clip does not loop.
    animator->Advance(0.5f); // played through: back to Idle
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PosesDriveBonesAndUnknownParametersAreIgnored) {
    Transform* arm = rig->transform().Find("Arm");
    animator->Advance(0.5f);
    EXPECT_NEAR(math::Angle(arm->LocalRotation(), math::Euler(0, 0, 40)), 0.0f, 0.5f);
    // Setting an unknown parameter must not create it, which the next line checks.
    animator->SetFloat("Nope", 3.0f);
    EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("Nope")));
    animator->SetInteger("State", 4);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("State")), 4);
}

// A rig on show that no camera sees keeps its bones as they were while its time and events go
// on; in view again, it shows the pose of the time it has reached.
TEST_F(AnimatorTest, ARigThatNoCameraSeesKeepsItsPoseButNotItsTime) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().SetPosition({0, 0, 10});
    // The rig stands at the origin, behind a camera at z = 10 that looks towards z = 20.
    eye->transform().LookAt({0, 0, 20}); // away from the rig
    eye->AddComponent<Camera>();
    animator->cullWhenUnseen = true;
    Transform* arm = rig->transform().Find("Arm");
    Step();
    const Quaternion before = arm->LocalRotation();
    animator->SetTrigger("Climb");
    // These frames must carry the climb past its event at 0.4 s, yet leave it unfinished after two
    // more, since the last check still expects its 90 degrees.
    Run(30);
    EXPECT_TRUE(animator->PoseSkipped());
    EXPECT_EQ(log->seen, std::vector<std::string>{"climb"}) << "events still come";
    // Had the pose been applied, the bone would stand near 90 degrees by now.
    EXPECT_NEAR(math::Angle(arm->LocalRotation(), before), 0.0f, 1e-3f);
    eye->transform().LookAt({0, 0, 0});
    Run(2);
    EXPECT_FALSE(animator->PoseSkipped());
    EXPECT_NEAR(math::Angle(arm->LocalRotation(), math::Euler(0, 0, 90)), 0.0f, 0.5f);
}
