// Drives a character model's animation state machine through the game's few parameters: the
// smoothed move speed, the state entered through a change trigger, the vehicle's animation set,
// landings that block the controller for a while, and the climb whose clip calls back.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "game/player/AnimationEventTrigger.h"
#include "game/player/AnimationTypes.h"

#include <functional>
#include <vector>

class CharacterAnimatorC : public engine::Component {
public:
    std::vector<float> landingTime{0.2f, 0.9f}; // seconds a landing of each type blocks the controller
    static constexpr float changeMoveSpeed = 5.0f;

    bool IsLanding() const { return isLanding; }
    AnimationState CurrentState() const { return currentState; }
    float MoveSpeed() const { return moveSpeed; }

    void ChangeState(AnimationState state);
    void ChangeSetState(AnimationState state);
    void SetState(AnimationState state);
    // The vehicle's animation family (its `VehicleType` value); restarts the current state.
    void ChangeVehicle(int vehicleType);
    void Fall(FallingType type);
    static AnimationState GetFallingAnimation(FallingType type);
    void Landing(LandingType type, std::function<void()> finish);
    void Climb(std::function<void()> onClimbStep);
    // Seconds the clip that the climb trigger leads to plays (0 when the machine has none).
    float ClimbClipLength() const;
    void SetSpeed(float speed) { targetMoveSpeed = speed; }
    void GetHit();
    // Back to Idle without a trigger, as when the model is taken from the pool again.
    void ResetState();

    engine::Animator* animator() const { return animatorRef.Get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    float targetMoveSpeed = 0;

    static void Describe(engine::FieldList& f) {
        f.field("landingTime", &CharacterAnimatorC::landingTime).Range(0, engine::MaxContentSeconds);
    }

private:
    engine::Routine LandingRoutine(LandingType type, std::function<void()> finish);
    void OnTriggerClimbStepEvent();

    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<AnimationEventTrigger> eventTrigger;
    bool isLanding = false;
    AnimationState currentState = AnimationState::Idle;
    float moveSpeed = 0;
    int moveSpeedId = 0, climbId = 0, changeStateId = 0, stateId = 0, landingTypeId = 0, landingId = 0,
        vehicleTypeId = 0, hittedId = 0;
    std::function<void()> OnClimbStep;
    EventCallback climbCallback;
    engine::Coroutine landing;
};
ENGINE_SERIALIZABLE(CharacterAnimatorC);
