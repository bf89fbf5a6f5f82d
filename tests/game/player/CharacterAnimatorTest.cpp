/*
 * Drives CharacterAnimatorC, its animation events and the hand weight of PlayerIKC on a bare model
 * whose controller has parameters but no clips. The tests call the character's methods, step
 * frames where time matters, and read the outcome back from animator parameters, callbacks or
 * weights. Triggers stay set until a test clears them, which is how a fired state change is seen.
 */
#include "game/player/CharacterAnimatorC.h"
#include "game/player/PlayerIKC.h"
#include "support/EngineFixture.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

// The parameters a character model's state machine provides; no clips are needed here.
std::shared_ptr<AnimatorController> CharacterParameters() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Climb", "ChangeState", "Landing", "Hitted"})
        c->parameters.push_back({name, AnimatorParameterType::Trigger});
    for (const char* name : {"State", "LandingType", "VehicleType"}) c->parameters.push_back({name, AnimatorParameterType::Int});
    c->parameters.push_back({"MoveSpeed", AnimatorParameterType::Float});
    // One state with no clip and no transitions, so nothing in this controller uses up a trigger
    // before a test can read it.
    c->states = {{"Any", nullptr}};
    return c;
}

class CharacterAnimatorTest : public testsupport::EngineFixture {
protected:
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    CharacterAnimatorC* character = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        model = GameObject::Create("model");
        animator = model->AddComponent<Animator>();
        animator->SetController(CharacterParameters());
        model->AddComponent<AnimationEventTrigger>();
        character = model->AddComponent<CharacterAnimatorC>();
    }
    // Reads the trigger as a bool and then clears it, so a call reports only what fired since the
    // previous one.
    bool ChangeStateFired() {
        int id = Animator::StringToHash("ChangeState");
        bool fired = animator->GetBool(id);
        animator->ResetTrigger(id);
        return fired;
    }
};

} // namespace

TEST_F(CharacterAnimatorTest, ChangeStateFiresOnlyOnAChange) {
    character->ChangeSetState(AnimationState::Move);
    EXPECT_TRUE(ChangeStateFired());
    // ChangeSetState fires again for the state already set; ChangeState, given the same state
    // below, does not.
    character->ChangeSetState(AnimationState::Move);
    EXPECT_TRUE(ChangeStateFired());
    character->ChangeState(AnimationState::Move);
    EXPECT_FALSE(ChangeStateFired());
    character->ChangeVehicle(4);
    EXPECT_TRUE(ChangeStateFired());
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("VehicleType")), 4);
    // Changing the vehicle leaves the state at the value for Move.
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("State")), 1);
}

TEST_F(CharacterAnimatorTest, HardLandingBlocksForItsTimeAndSlowMotionLengthensIt) {
    // A hard landing uses the second value: 0.9 s is about 90 frames of 0.01 s at normal speed and
    // 180 at half speed.
    character->landingTime = {0.2f, 0.9f};
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        bool finished = false;
        character->Landing(LandingType::Hard, [&] { finished = true; });
        EXPECT_TRUE(character->IsLanding());
        int frames = 0;
        // The frame limit ends the loop if the landing never finishes, so the test fails instead
        // of hanging.
        while (character->IsLanding() && frames < 1000) {
            Step(0.01f);
            ++frames;
        }
        EXPECT_TRUE(finished);
        EXPECT_NEAR(frames * 0.01f, 0.9f / scale, 0.02f);
    }
}

TEST_F(CharacterAnimatorTest, ALandingCutShortByParkingTheModelDoesNotBlockLater) {
    character->Landing(LandingType::Hard, nullptr);
    // No frame is stepped between parking and waking the model, so the landing must be dropped by
    // the switch itself and not by time running out.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_FALSE(character->IsLanding());
}

TEST_F(CharacterAnimatorTest, ClimbEventCallsBackAndObserverRules) {
    int climbs = 0;
    character->Climb([&] { ++climbs; });
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Climb")));
    auto* trigger = model->GetComponent<AnimationEventTrigger>();
    // The event names the method to call and its argument, so this takes the route of a clip's
    // event through PatchEvent to the callback given to Climb.
    trigger->OnAnimationEvent({0.5f, "PatchEvent", "climb"});
    EXPECT_EQ(climbs, 1);
    trigger->PatchEvent("nobody"); // unknown names do nothing

    int runs = 0;
    EventCallback cb([&] { ++runs; });
    trigger->RegisterEvent("twice", cb);
    // Registering the same callback twice makes it run twice per event. Unregistering removes one
    // of the two entries, so the count goes from 2 to 3 and not to 4.
    trigger->RegisterEvent("twice", cb);
    trigger->PatchEvent("twice");
    EXPECT_EQ(runs, 2);
    trigger->UnregisterEvent("twice", cb);
    trigger->PatchEvent("twice");
    EXPECT_EQ(runs, 3);
}

TEST_F(CharacterAnimatorTest, MoveSpeedEasesTowardItsTarget) {
    character->SetSpeed(1.0f);
    Step(0.1f);
    EXPECT_NEAR(character->MoveSpeed(), 0.5f, 1e-4f); // clamp01(0.1 * 5) of the way
    EXPECT_NEAR(animator->GetFloat(Animator::StringToHash("MoveSpeed")), 0.5f, 1e-4f);
}

TEST_F(CharacterAnimatorTest, HandWeightFadesTowardItsTargetOnlyWithASolver) {
    GameObject* graphic = GameObject::Create("graphic");
    auto* ik = graphic->AddComponent<PlayerIKC>();
    ik->handWeight = 1.0f;
    // A step of 0.1 s covers 0.1 × 2 = 0.2 of the remaining way: from 0 toward 1 gives 0.2, then
    // from 0.2 toward 0 gives 0.16.
    ik->handWeightChange = 2.0f;
    ik->ToggleHandWeight(true);
    Step(0.1f);
    EXPECT_EQ(ik->currentHandWeight, 0.0f); // no solver: nothing happens
    ik->ik = model->AddComponent<BipedIK>();
    Step(0.1f);
    EXPECT_NEAR(ik->currentHandWeight, 0.2f, 1e-4f);
    EXPECT_NEAR(ik->GetIKEffector(IKType::LeftHand)->positionWeight, 0.2f, 1e-4f);
    ik->ToggleHandWeight(false);
    Step(0.1f);
    EXPECT_NEAR(ik->currentHandWeight, 0.16f, 1e-4f);
}
