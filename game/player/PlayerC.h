// Moves the player's character: walking relative to the camera's heading, gravity with a
// terminal velocity, a decaying environment force, the ground probe with the push off edges and
// springs, jumps (double and high with boosters), flying on a flying vehicle, the automatic
// ledge grab and climb, and the hard landing that raises `OnDead`.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "extension/DelayCaller.h"
#include "game/player/PlayerMoveConfigsC.h"

#include <memory>
#include <vector>

class CameraControllerC;
class CharacterGraphicC;
class CharacterSoundConfigC;
class CharacterAnimatorC;

class PlayerC : public engine::Component {
public:
    PlayerMoveConfigsC* moveConfigs = nullptr;
    CharacterSoundConfigC* soundConfigs = nullptr;
    KeloExtension::DelayCaller walkCaller;
    KeloExtension::DelayCaller runCaller;
    engine::Ref<engine::GameObject> _mcamera;
    engine::Ref<CharacterGraphicC> graphic;
    engine::Ref<engine::GameObject> groundParticle;

    static inline engine::Event<float> OnUpdateHeight;
    static inline engine::Event<> OnMove;
    static inline engine::Event<> OnDead;

    bool HighJumpOn() const { return highJumpOn; }
    void SetHighJumpOn(bool value) { highJumpOn = value; }
    bool DoubleJumpOn() const { return doubleJumpOn; }
    void SetDoubleJumpOn(bool value) { doubleJumpOn = value; }
    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool value) { isActivated = value; }
    bool IsClimbing() const { return isClimbing; }
    bool IsJumping() const { return isJumping; }
    CameraControllerC* CamFollow() const;
    CharacterGraphicC* Graphic() const;

    float targetMoveSpeed() const;
    int maxJumpCount() const { return doubleJumpOn ? 2 : 1; }
    engine::Vector3 Velocity() const { return charVelocity + envForce; }
    bool IsGrounded() const { return isGrounded || IsFlying(); }
    bool IsFlying() const;
    bool IsInSpecialAction() const { return isClimbing; }
    bool HasJumpBuffer() const;

    void NormalJump();
    void Jump(float force);
    void SupperJump(float force);
    void AddEnvForce(const engine::Vector3& value) { envForce += value; }
    void RemoveGravity() { charVelocity.y = 0; }
    void StopMove() { charVelocity = {0, 0, 0}; }
    void SetPosition(engine::Transform& point);
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    void PlayNewGame(engine::Transform& startPoint);
    void Revive(engine::Transform& startPoint);
    void UpdateFlyVelocity();

    int jumpCount = 0;
    float flyVelocity = 0;
    float targetFlyVelocity = 0;
    float lastTimeInGround = 0;
    float minVelY = 0;
    bool isMoving = false;
    bool isGrounded = true;
    engine::Vector3 climbingPoint{0, 0, 0};
    engine::Vector3 charVelocity{0, 0, 0};
    engine::Vector3 envForce{0, 0, 0};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    engine::CharacterController* controller() const { return controllerRef.Get(); }
    // The 13 points of the pull-up from the player's position to the ledge point `c`.
    std::vector<engine::Vector3> GetClimbPath(const engine::Vector3& c) const;
    engine::Vector3 GetStartClimbPoint(const engine::Vector3& c) const;

private:
    const PlayerMoveConfigsC& Configs() const;
    CharacterAnimatorC* CharacterAnimator() const;
    void UpdateEnvForce();
    void CheckClimb();
    void UpdateCharacter();
    void GroundCheck();
    // Within the controller's slope limit.
    bool IsWalkable(const engine::Vector3& normal) const;
    // The ground probe's contact lies on a face of that slope, not on an edge or a corner.
    bool IsOnFace(const engine::RaycastHit& hit) const;
    void GetActionInput();
    void OnChangeMovementInput(engine::Vector2 input);
    engine::Vector3 GetMoveDirection(engine::Vector2 input) const;
    engine::Vector3 ConvertDirection(const engine::Vector3& direction) const;
    void ChangeGroundAnimation(bool moving);
    bool RaycastGround(const engine::Vector3& startPos, float distance, engine::RaycastHit& hit) const;
    void EnterGround();
    bool ClimbRaycast(const engine::Vector3& position, engine::RaycastHit& hit) const;
    engine::Vector3 GetStartCheckClimPos() const;
    void Climb();
    void OnFinishClimbStep1();
    // While climbing: starts the pull-up when the climb clip's event is late, and ends a pull-up
    // that has not ended on time, so that a climb always ends whatever the animator does.
    void UpdateClimb();
    void EndClimb();
    bool ActiveVehicle() const;
    void CheckFootStep();
    void PlayRandom(const std::vector<engine::ResourcePath>& clips) const;

    bool highJumpOn = false;
    bool doubleJumpOn = false;
    bool isActivated = false;
    bool isClimbing = false;
    bool isJumping = false;
    engine::Ref<engine::CharacterController> controllerRef;
    engine::Ref<CameraControllerC> camFollow;
    engine::EventToken moveInputToken;
    engine::tween::OwnedTween pullUp;
    float stepTime = 0;         // seconds of the movement step running now: a frame, or part of one
    float climbTime = 0;        // seconds of game time since the grab
    float pullUpStart = -1;     // `climbTime` when the pull-up began; negative before it
    float pullUpLatest = 0;     // `climbTime` by which the pull-up begins without the clip's event

public:
    static void Describe(engine::FieldList& f);
};
ENGINE_SERIALIZABLE(PlayerC);
