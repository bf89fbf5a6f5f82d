/*
 * Turns the controller's calls into parameters of the model's Animator, using IDs hashed once in
 * Awake. Landings and climbs end differently: a landing is timed by a coroutine that then runs its
 * callback, while a climb waits for the clip's "climb" event, which comes back through
 * eventTrigger. Without an Animator the parameter writes are skipped, but the state, speed and
 * landing flag kept here still change.
 */
#include "game/player/CharacterAnimatorC.h"

#include "engine/core/Time.h"

#include <algorithm>

using engine::Animator;

namespace {
constexpr std::string_view kClimbTrigger = "Climb";
}

void CharacterAnimatorC::Awake() {
    animatorRef = GetComponent<Animator>();
    eventTrigger = GetComponent<AnimationEventTrigger>();
    moveSpeedId = Animator::StringToHash("MoveSpeed");
    climbId = Animator::StringToHash(kClimbTrigger);
    changeStateId = Animator::StringToHash("ChangeState");
    stateId = Animator::StringToHash("State");
    landingTypeId = Animator::StringToHash("LandingType");
    landingId = Animator::StringToHash("Landing");
    vehicleTypeId = Animator::StringToHash("VehicleType");
    hittedId = Animator::StringToHash("Hitted");
    // Registered once; it looks up OnClimbStep when the event arrives, so Climb can swap the
    // action without registering again.
    climbCallback = EventCallback([this] { OnTriggerClimbStepEvent(); });
    if (eventTrigger) eventTrigger->RegisterEvent("climb", climbCallback);
}

void CharacterAnimatorC::Update() {
    // Covers a share of the gap each frame: with 0.02 s frames the share is 0.1, so from 0 toward
    // 10 the speed goes to 1, then 1.9. The clamp stops a long frame from overshooting.
    moveSpeed += (targetMoveSpeed - moveSpeed) * engine::math::Clamp01(engine::Time::DeltaTime() * changeMoveSpeed);
    if (Animator* a = animator()) a->SetFloat(moveSpeedId, moveSpeed);
}

void CharacterAnimatorC::OnDisable() {
    // A model parked in the pool mid-landing must not come back blocking the controller.
    isLanding = false;
}

void CharacterAnimatorC::ChangeState(AnimationState state) {
    if (state != currentState) ChangeSetState(state);
}

void CharacterAnimatorC::ChangeSetState(AnimationState state) {
    // The integer is written before the trigger, so the state machine has the new value when the
    // trigger is seen.
    SetState(state);
    if (Animator* a = animator()) a->SetTrigger(changeStateId);
}

void CharacterAnimatorC::SetState(AnimationState state) {
    currentState = state;
    if (Animator* a = animator()) a->SetInteger(stateId, static_cast<int>(state));
}

void CharacterAnimatorC::ChangeVehicle(int vehicleType) {
    if (Animator* a = animator()) a->SetInteger(vehicleTypeId, vehicleType);
    // The state is the same, so ChangeState would return early and never raise the trigger.
    ChangeSetState(currentState);
}

AnimationState CharacterAnimatorC::GetFallingAnimation(FallingType type) {
    return type == FallingType::Hard ? AnimationState::HardFalling : AnimationState::Falling;
}

void CharacterAnimatorC::Fall(FallingType type) { ChangeState(GetFallingAnimation(type)); }

void CharacterAnimatorC::Landing(LandingType type, std::function<void()> finish) {
    // A new landing replaces one still running, whose finish callback is then never called.
    StopCoroutine(landing);
    landing = StartCoroutine(LandingRoutine(type, std::move(finish)));
}

engine::Routine CharacterAnimatorC::LandingRoutine(LandingType type, std::function<void()> finish) {
    if (Animator* a = animator()) {
        a->SetInteger(landingTypeId, static_cast<int>(type));
        a->SetTrigger(landingId);
    }
    isLanding = true;
    size_t index = static_cast<size_t>(type);
    // A type beyond the list waits 0 seconds; with the default list Normal takes 0.2 s and Hard
    // 0.9 s.
    co_await engine::WaitForSeconds(index < landingTime.size() ? landingTime[index] : 0.0f);
    isLanding = false;
    if (finish) finish();
}

void CharacterAnimatorC::Climb(std::function<void()> onClimbStep) {
    OnClimbStep = std::move(onClimbStep);
    if (Animator* a = animator()) {
        // A state change or landing asked for in the frame of the grab would take the machine
        // straight out of the climb clip, before the event that starts the pull-up.
        a->ResetTrigger(changeStateId);
        a->ResetTrigger(landingId);
        a->SetTrigger(climbId);
    }
}

// Takes the first transition that tests the climb trigger and leads to a known state, then divides
// the clip's length by the state's speed times the animator's: 1.2 s at 1.5 × 1 gives 0.8 s. A
// missing clip or a rate of 0 or less gives 0, which avoids the division.
float CharacterAnimatorC::ClimbClipLength() const {
    Animator* a = animator();
    const engine::AnimatorController* machine = a ? a->Controller() : nullptr;
    if (!machine) return 0;
    for (const engine::AnimatorTransition& transition : machine->transitions) {
        bool byClimb = std::any_of(transition.conditions.begin(), transition.conditions.end(), [](const auto& c) {
            return c.parameter == kClimbTrigger && c.mode == engine::ConditionMode::If;
        });
        int state = byClimb ? machine->FindState(transition.to) : -1;
        if (state < 0) continue;
        const engine::AnimatorState& climb = machine->states[static_cast<size_t>(state)];
        float rate = climb.speed * a->speed;
        return climb.clip && rate > 0 ? climb.clip->length / rate : 0;
    }
    return 0;
}

void CharacterAnimatorC::GetHit() {
    if (Animator* a = animator()) a->SetTrigger(hittedId);
}

void CharacterAnimatorC::ResetState() { SetState(AnimationState::Idle); }

void CharacterAnimatorC::OnTriggerClimbStepEvent() {
    // The action stays stored after it runs, so it runs again on each climb event until Climb
    // replaces it.
    if (OnClimbStep) OnClimbStep();
}
