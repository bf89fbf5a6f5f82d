#include "game/player/PlayerC.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/profile/ProfileScope.h"
#include "engine/tween/Tweens.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameFeelC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/level/SpringC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterSoundConfigC.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/InputManagerC.h"
#include "game/player/PlayerIKC.h"

using engine::Quaternion;
using engine::RaycastHit;
using engine::Time;
using engine::Vector3;
namespace math = engine::math;
namespace tween = engine::tween;

namespace {
const PlayerMoveConfigsC kDefaultConfigs{};
// How far above the ground the feet may be for a fall to land: the controller rests them its
// skin width (8 cm) above it.
constexpr float kLandingReach = 0.15f;
constexpr float kLongestStep = 1.0f / 30.0f;
}

const PlayerMoveConfigsC& PlayerC::Configs() const { return moveConfigs ? *moveConfigs : kDefaultConfigs; }

// Looked up through the graphic on each call and null while there is no graphic or model, so
// callers test the result.
CharacterAnimatorC* PlayerC::CharacterAnimator() const {
    if (!graphic) return nullptr;
    CharacterModelC* model = graphic->CurrentModel();
    return model ? model->Animator() : nullptr;
}

CameraControllerC* PlayerC::CamFollow() const { return camFollow.Get(); }
CharacterGraphicC* PlayerC::Graphic() const { return graphic.Get(); }

// With the default tuning 5 m/s on foot and 10 m/s on a vehicle. It is read when a move input
// arrives, so getting on a vehicle changes the speed only from the next input on.
float PlayerC::targetMoveSpeed() const {
    const PlayerMoveConfigsC& c = Configs();
    return c.BaseMoveSpeed + (graphic && graphic->HasVehicle() ? c.VehicleBoostSpeed : 0.0f);
}

bool PlayerC::IsFlying() const { return graphic && graphic->HasVehicle() && graphic->CurrentVehicle()->IsFly; }

// With a 0.5 s buffer, a last ground contact at 10.0 s keeps this true until just before 10.5 s.
bool PlayerC::HasJumpBuffer() const { return Time::ScaledTime() < lastTimeInGround + Configs().JumpBufferTime; }

void PlayerC::Awake() {
    controllerRef = GetComponent<engine::CharacterController>();
    camFollow = gameObject().GetComponentInChildren<CameraControllerC>(true);
    moveInputToken = ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](engine::Vector2 input) { OnChangeMovementInput(input); });
    // Starting grounded keeps a first contact with the ground from running EnterGround.
    isGrounded = true;
}

void PlayerC::OnDestroy() {
    // The handler points at this component; leaving it subscribed would call into freed memory.
    ControlPositionJoyStick::OnChangeMoveInput.Unsubscribe(moveInputToken);
}

void PlayerC::Update() {
    engine::ProfileScope profileScope("Player");
    if (!graphic) return;
    stepTime = Time::DeltaTime();
    if (groundParticle) groundParticle->SetActive(isGrounded && isMoving);
    OnUpdateHeight.Invoke(transform().Position().y);
    if (CharacterModelC* model = graphic->CurrentModel()) model->ActiveVehicle(ActiveVehicle());
    UpdateEnvForce();
    if (isClimbing) UpdateClimb();
    if (isClimbing || !isActivated) return;
    graphic->UpdateRotation();
    // A long frame is moved in steps no longer than a 30 fps frame, so a phone that drops to a few
    // frames a second grabs ledges, lands and walks off edges where a fast one does. The jump
    // button is read once, in the first step.
    const int steps = std::max(1, static_cast<int>(std::ceil(stepTime / kLongestStep - 1e-3f)));
    stepTime /= static_cast<float>(steps);
    for (int i = 0; i < steps && !isClimbing; ++i) {
        CheckClimb();
        UpdateCharacter();
        GroundCheck();
        if (i == 0) GetActionInput();
        UpdateFlyVelocity();
    }
}

void PlayerC::UpdateEnvForce() {
    // Takes a share of what is left: at rate 2 and a 0.02 s frame, 4%. The clamp makes a very long
    // frame end at zero instead of reversing the push.
    envForce -= envForce * math::Clamp01(Time::DeltaTime() * Configs().EnvReduceSpeed);
}

void PlayerC::OnChangeMovementInput(engine::Vector2 input) {
    CharacterAnimatorC* animator = CharacterAnimator();
    if (animator && animator->IsLanding()) return;
    if (graphic) graphic->SetSpeed(1);
    Vector3 direction = GetMoveDirection(input);
    charVelocity.x = direction.x * targetMoveSpeed();
    charVelocity.z = direction.z * targetMoveSpeed();
    // The squared length is compared, so the dead zone is a deflection of 0.1. The velocity is set
    // before this test, which is how a zero input stops the character.
    isMoving = input.x * input.x + input.y * input.y > 0.01f;
    if (!isMoving) {
        ChangeGroundAnimation(false);
        return;
    }
    OnMove.Invoke();
    CheckFootStep();
    // Reached only with real input, so a released stick keeps the last facing and no rotation is
    // built from a zero direction.
    if (graphic) graphic->targetRotation = math::LookRotation({direction.x, 0, direction.z}, math::Up);
    ChangeGroundAnimation(true);
}

Vector3 PlayerC::GetMoveDirection(engine::Vector2 input) const { return ConvertDirection({input.x, 0, input.y}); }

Vector3 PlayerC::ConvertDirection(const Vector3& direction) const {
    // Only the heading is used, so a camera looking down does not shorten the step along the
    // ground. Without a camera the input is taken in world axes.
    float yaw = _mcamera ? _mcamera->transform().EulerAngles().y : 0.0f;
    Vector3 turned = math::Euler(0, yaw, 0) * Vector3(direction.x, 0, direction.z);
    turned.y = 0;
    return turned;
}

void PlayerC::ChangeGroundAnimation(bool moving) {
    CharacterAnimatorC* animator = CharacterAnimator();
    if (!animator) return;
    // Jumping, climbing, falling and landing keep their own animation; input may switch between
    // idle and move only on the ground or in flight.
    if (isJumping || isClimbing || (!isGrounded && !IsFlying()) || animator->IsLanding()) return;
    AnimationState wanted = moving ? AnimationState::Move : AnimationState::Idle;
    if (animator->CurrentState() != wanted) animator->ChangeSetState(wanted);
}

void PlayerC::UpdateCharacter() {
    engine::CharacterController* cc = controller();
    if (!cc || !cc->Enabled()) return;
    const PlayerMoveConfigsC& c = Configs();
    const float dt = stepTime;
    Vector3 motion = charVelocity + envForce;
    if (!IsFlying()) {
        float before = charVelocity.y;
        charVelocity.y -= c.Gravity * dt;
        charVelocity.y = std::max(charVelocity.y, c.MinFallVelocity);
        // Moved by the frame's mean vertical speed: the exact path under constant gravity, so
        // jumps, falls and slides cover the same ground at every frame rate.
        motion.y = (before + charVelocity.y) * 0.5f + envForce.y;
    }
    engine::CollisionFlags touched = cc->Move(motion * dt);
    // A head that meets a ceiling stops rising there and then, instead of pressing against it
    // until gravity has used up the jump.
    if (engine::HasFlag(touched, engine::CollisionFlags::Above) && charVelocity.y > 0) charVelocity.y = 0;
}

bool PlayerC::IsWalkable(const Vector3& normal) const {
    // The 0.01 degree margin lets a slope built exactly at the limit pass despite rounding.
    float limit = controller() ? controller()->SlopeLimit() : 45.0f;
    return math::Angle(normal, math::Up) <= limit + 0.01f;
}

bool PlayerC::IsOnFace(const RaycastHit& hit) const {
    // A sphere resting on a slope touches it beside its centre, just as it touches an edge; only
    // a face under the contact that turns the contact's way is a slope.
    RaycastHit face;
    // Starts 0.05 outside the contact and runs 0.1 inwards, so it ends 0.05 behind the surface and
    // finds only a face right at the contact.
    if (!engine::Physics::Raycast(hit.point + hit.normal * 0.05f, -hit.normal, face, 0.1f, Configs().GroundLayer))
        return false;
    return glm::dot(face.normal, hit.normal) > 0.99f; // a sweep's normal is good to a few degrees
}

bool PlayerC::RaycastGround(const Vector3& startPos, float distance, RaycastHit& hit) const {
    const PlayerMoveConfigsC& c = Configs();
    return engine::Physics::SphereCast(startPos, c.GroundCheckRadius, math::Down, hit, distance, c.GroundLayer);
}

void PlayerC::GroundCheck() {
    if (IsFlying()) {
        isJumping = false;
        minVelY = 0;
        isGrounded = true;
        jumpCount = 0;
        return;
    }
    const PlayerMoveConfigsC& c = Configs();
    Vector3 position = transform().Position();
    RaycastHit hit;
    Vector3 start = position + Vector3(0, c.GroundCheckRadius + c.GroundCheckOffset, 0);
    bool probed = RaycastGround(start, c.GroundCheckDistance, hit);
    // The probe reaches well below the feet, to keep a walker on the ground down steps and
    // slopes; in the air that reach would report ground while the feet are still up to 0.4 m
    // above it. A fall lands when the controller has brought the feet down to it.
    if (probed && !isGrounded && position.y - hit.point.y > kLandingReach) probed = false;
    float vy = charVelocity.y + envForce.y;
    const float dt = stepTime;
    if (probed && vy < 0) {
        Vector3 centre = position + (controller() ? controller()->Center() : Vector3(0, 0, 0));
        float dx = hit.point.x - centre.x, dz = hit.point.z - centre.z;
        bool offCentre = std::sqrt(dx * dx + dz * dz) > c.NoSlipDistance;
        bool walkable = IsWalkable(hit.normal);
        bool onFace = (offCentre || !walkable) && IsOnFace(hit);
        if (offCentre && !(onFace && walkable)) {
            envForce.x += (position.x - hit.point.x) * dt * c.EdgeFallFactor;
            envForce.z += (position.z - hit.point.z) * dt * c.EdgeFallFactor;
        }
        if (hit.collider && hit.collider->gameObject().CompareTag("Spring")) {
            if (auto* spring = hit.collider->gameObject().GetComponent<SpringC>()) spring->PlayerEnter(*this);
            return;
        }
        // Pressed onto the ground, except on a face too steep to stand on: there gravity goes on
        // acting, so the slide down it gathers speed the same way at every frame rate.
        bool steepFace = onFace && !walkable;
        if (!isJumping && !steepFace && position.y - hit.point.y < 0.3f) charVelocity.y = -1;
        lastTimeInGround = Time::ScaledTime();
        if (!isGrounded && !IsFlying()) EnterGround();
        jumpCount = 0;
        isJumping = false;
        minVelY = charVelocity.y + envForce.y;
        isGrounded = true;
        return;
    }
    if (vy < minVelY) minVelY = vy;
    CharacterAnimatorC* animator = CharacterAnimator();
    if (animator && !animator->IsLanding() && !isClimbing && animator->CurrentState() != AnimationState::HardFalling)
        animator->ChangeSetState(AnimationState::HardFalling);
    isGrounded = false;
}

void PlayerC::EnterGround() {
    if (IsFlying()) return;
    charVelocity.x = charVelocity.z = 0;
    const bool hard = minVelY <= Configs().HardLandingVelocity;
    GameFeelC::PlayLanding(transform().Position(), minVelY, hard);
    if (hard) {
        if (soundConfigs) PlayRandom(soundConfigs->hardLandingSounds);
        if (CharacterAnimatorC* animator = CharacterAnimator()) animator->Landing(LandingType::Hard, nullptr);
        OnDead.Invoke();
    }
}

void PlayerC::GetActionInput() {
    if (InputManagerC* input = InputManagerC::Ins(); input && input->IsPressedJump) NormalJump();
}

void PlayerC::NormalJump() {
    if (IsFlying()) return;
    CharacterAnimatorC* animator = CharacterAnimator();
    if (jumpCount >= maxJumpCount() || isClimbing || (animator && animator->IsLanding())) return;
    jumpCount += 1;
    isJumping = true;
    charVelocity.y = highJumpOn ? Configs().HighJumpForce : Configs().NormalJumpForce;
    GameFeelC::Play(FeelCue::Jump, transform().Position());
    UpdateCharacter();
}

// Has no checks and leaves jumpCount alone, so a forced jump does not use up one of the player's
// own.
void PlayerC::Jump(float force) {
    isJumping = true;
    charVelocity.y = force;
    UpdateCharacter();
}

// A missing config, clip or audio manager costs only the sound; the jump still happens.
void PlayerC::SupperJump(float force) {
    if (soundConfigs)
        if (auto clip = soundConfigs->ClipOf(soundConfigs->SupperJump))
            if (auto* audio = KeloExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clip);
    Jump(force);
}

void PlayerC::UpdateFlyVelocity() {
    const PlayerMoveConfigsC& c = Configs();
    flyVelocity += (targetFlyVelocity - flyVelocity) * math::Clamp01(c.FlyVelocityUpdateSpeed * stepTime);
    if (!IsFlying()) {
        targetFlyVelocity = 0;
        return;
    }
    InputManagerC* input = InputManagerC::Ins();
    if (input && input->IsPressingUp) targetFlyVelocity = c.FlyVelocity;
    else if (input && input->IsPressingDown) targetFlyVelocity = -c.FlyVelocity;
    else targetFlyVelocity = 0;
    charVelocity.y = flyVelocity;
}

void PlayerC::SetPosition(engine::Transform& point) {
    if (camFollow) camFollow->Refocus();
    SetPosition(point.Position(), point.Rotation());
}

void PlayerC::SetPosition(const Vector3& position, const Quaternion& rotation) {
    StopMove();
    // Forgets the fall so far, so that being moved in mid-air does not end in a hard landing.
    minVelY = 0;
    engine::CharacterController* cc = controller();
    // Off while the transform is written directly, and on afterwards whatever its state was
    // before.
    if (cc) cc->SetEnabled(false);
    transform().SetPositionAndRotation(position, rotation);
    // Only the heading is kept, so a tilted start point still leaves the character upright.
    Vector3 euler = transform().LocalEulerAngles();
    transform().SetLocalEulerAngles({0, euler.y, 0});
    if (graphic) graphic->targetRotation = transform().Rotation();
    if (cc) cc->SetEnabled(true);
}

void PlayerC::PlayNewGame(engine::Transform& startPoint) {
    if (graphic) graphic->RemoveVehicle();
    SetPosition(startPoint);
    gameObject().SetActive(true);
}

// Unlike PlayNewGame, keeps the vehicle and does not activate the object.
void PlayerC::Revive(engine::Transform& startPoint) {
    SetPosition(startPoint);
    if (camFollow) camFollow->Refocus();
}

bool PlayerC::ActiveVehicle() const {
    CharacterAnimatorC* animator = CharacterAnimator();
    return !isClimbing && !(animator && animator->IsLanding());
}

void PlayerC::CheckFootStep() {
    bool silent = (graphic && graphic->HasVehicle()) || (!isGrounded && !IsFlying()) || isClimbing;
    if (silent) {
        walkCaller.ResetNextTime();
        return;
    }
    if (walkCaller.Call() && soundConfigs) PlayRandom(soundConfigs->footStepRunSounds);
}

void PlayerC::PlayRandom(const std::vector<engine::ResourcePath>& clips) const {
    if (clips.empty() || !soundConfigs) return;
    auto* audio = KeloExtension::Audio::AudioManager::Ins();
    if (!audio) return;
    // Needs an upper bound that is never returned itself; the test for an empty list above keeps
    // the range from being empty.
    const auto& path = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (auto clip = soundConfigs->ClipOf(path)) audio->PlaySFX(clip);
}

// ---- ledge climbing ----

Vector3 PlayerC::GetStartCheckClimPos() const {
    // Uses the graphic's facing, because input turns the graphic and not this transform.
    const ClimbConfig& c = Configs().ClimbConfig;
    Vector3 forward = graphic ? graphic->transform().Forward() : transform().Forward();
    return transform().Position() + forward * c.RaycastZ + Vector3(0, c.RaycastHeight, 0);
}

bool PlayerC::ClimbRaycast(const Vector3& position, RaycastHit& hit) const {
    const ClimbConfig& c = Configs().ClimbConfig;
    // With the defaults this finds flat tops from about 1.9 down to 0.7 above the character's
    // position.
    return engine::Physics::SphereCast(position, c.RaycastRadius, math::Down, hit, c.RaycastDistance, c.Layer);
}

void PlayerC::CheckClimb() {
    const PlayerMoveConfigsC& configs = Configs();
    const ClimbConfig& c = configs.ClimbConfig;
    // Needs neither a jump nor input: a ledge within reach is enough. A fall that has reached the
    // dead-fall speed can no longer be saved by a grab.
    if (IsFlying() || minVelY <= configs.DeadFallVelocity) return;
    Vector3 start = GetStartCheckClimPos();
    Vector3 forward = graphic ? graphic->transform().Forward() : transform().Forward();
    // Left in left-handed axes: forward × up.
    Vector3 left = glm::cross(forward, math::Up);
    float length = math::Magnitude(left);
    left = length < 0.00001f ? Vector3(0, 0, 0) : left / length;

    RaycastHit leftHit, rightHit;
    if (!ClimbRaycast(start + left * c.HandDistance, leftHit)) return;
    // Both hands need a hold, 0.5 apart by default, so a corner or post that only one probe meets
    // is refused.
    if (!ClimbRaycast(start - left * c.HandDistance, rightHit)) return;
    if (math::Angle(leftHit.normal, math::Up) >= c.AngleThreshold) return;
    if (math::Angle(rightHit.normal, math::Up) >= c.AngleThreshold) return;

    float height = controller() ? controller()->Height() : 2.0f;
    float headTop = transform().Position().y + (controller() ? controller()->Center().y + height * 0.5f : height);
    RaycastHit blocked;
    // The top must be within reach: a ray up from head height below the probes finds the
    // underside of a roof or an overhang above the character, whose top it could only reach
    // through it. A wall in front starts the ray inside itself, which a ray does not see.
    Vector3 head(start.x, headTop, start.z);
    float reach = start.y - headTop;
    if (reach > 0 && engine::Physics::Raycast(head, math::Up, blocked, reach, c.Layer)) return;
    climbingPoint = (leftHit.point + rightHit.point) * 0.5f;

    // The character must fit standing on the ledge, so its full height plus 0.1 has to be free
    // above the point.
    if (engine::Physics::Raycast(climbingPoint, math::Up, blocked, height + 0.1f, c.Layer)) return;

    Quaternion modelRotation = graphic ? graphic->transform().Rotation() : transform().Rotation();
    if (graphic) {
        if (PlayerIKC* ik = graphic->IK()) {
            ik->SetIK(IKType::LeftHand, leftHit.point, modelRotation * math::Euler(90, -15, 0));
            ik->SetIK(IKType::RightHand, rightHit.point, modelRotation * math::Euler(90, 15, 0));
            ik->ToggleHandWeight(true);
        }
    }
    Climb();
}

void PlayerC::Climb() {
    if (GameplayManagerC* manager = GameplayManagerC::Ins()) transform().SetParent(&manager->transform(), true);
    isGrounded = true;
    isClimbing = true;
    isJumping = false;
    minVelY = 0;
    if (controller()) controller()->SetEnabled(false);
    jumpCount = 0;
    StopMove();
    tween::DOMove(transform(), GetStartClimbPoint(climbingPoint), 0.1f);
    if (soundConfigs) PlayRandom(soundConfigs->climbSounds);
    climbTime = 0;
    pullUpStart = -1;
    CharacterAnimatorC* animator = CharacterAnimator();
    pullUpLatest = animator ? animator->ClimbClipLength() : 0;
    if (animator) animator->Climb([this] { OnFinishClimbStep1(); });
    else OnFinishClimbStep1(); // no model to raise the climb event: pull up at once
}

void PlayerC::UpdateClimb() {
    climbTime += Time::DeltaTime();
    if (pullUpStart < 0) {
        if (climbTime >= pullUpLatest) OnFinishClimbStep1();
        return;
    }
    // The pull-up's tween ends it; this is the guard for a tween that was stopped from outside.
    constexpr float margin = 0.25f;
    if (climbTime >= pullUpStart + Configs().ClimbConfig.TimeDo + margin) {
        pullUp.Kill();
        transform().SetPosition(climbingPoint);
        EndClimb();
    }
}

void PlayerC::EndClimb() {
    isClimbing = false;
    if (controller()) controller()->SetEnabled(true);
    if (graphic)
        if (PlayerIKC* ik = graphic->IK()) ik->ToggleHandWeight(false);
    if (CharacterAnimatorC* animator = CharacterAnimator()) animator->ChangeSetState(AnimationState::Idle);
}

Vector3 PlayerC::GetStartClimbPoint(const Vector3& c) const {
    float step = Configs().ClimbConfig.ClimbStep;
    Vector3 p = transform().Position();
    float dx = p.x - c.x, dz = p.z - c.z;
    float d = std::sqrt(dx * dx + dz * dz);
    Vector3 result(p.x, c.y - Configs().ClimbConfig.BeginOffset, p.z);
    // Closer than the step, the character keeps its x and z; the zero test also avoids a division
    // by zero. For a ledge at (0, 3, 0), a character at (0, 1, -1) starts from (0, 1.6, -0.4).
    if (!(d == 0 || (step >= 0 && d <= step))) {
        result.x = c.x + dx / d * step;
        result.z = c.z + dz / d * step;
    }
    return result;
}

std::vector<Vector3> PlayerC::GetClimbPath(const Vector3& c) const {
    std::vector<Vector3> path;
    path.reserve(13);
    Vector3 p = transform().Position();
    path.push_back(p);
    Vector3 q(p.x, c.y - 0.6f, p.z);
    path.push_back(q);
    // Each step closes 10% of the horizontal gap and 20% of the vertical one, so the body rises
    // before it goes over the edge. After ten steps about 35% and 11% remain, and the last point
    // closes them.
    for (int i = 0; i < 10; ++i) {
        q.x += (c.x - q.x) * 0.1f;
        q.y += (c.y - q.y) * 0.2f;
        q.z += (c.z - q.z) * 0.1f;
        path.push_back(q);
    }
    path.push_back(c);
    return path;
}

void PlayerC::OnFinishClimbStep1() {
    if (!isClimbing || pullUpStart >= 0) return; // the clip's event after the pull-up began without it
    pullUpStart = climbTime;
    const ClimbConfig& c = Configs().ClimbConfig;
    std::vector<Vector3> path = GetClimbPath(climbingPoint);
    engine::Ref<PlayerC> self(this);
    tween::Tween::DelayedCall(0.7f * c.TimeDo, [self] {
        if (self && self->graphic)
            if (PlayerIKC* ik = self->graphic->IK()) ik->ToggleHandWeight(false);
    }, true);
    pullUp = tween::DOPath(transform(), path, c.TimeDo, tween::PathType::Linear, 10)
                 .SetEase(c.DoEase)
                 .OnComplete([self] {
                     if (self && self->isClimbing) self->EndClimb();
                 });
}

// Lists the setup fields only; run-time state such as jumpCount or isClimbing starts from its
// initialisers.
void PlayerC::Describe(engine::FieldList& f) {
    f.field("moveConfigs", &PlayerC::moveConfigs)
        .field("soundConfigs", &PlayerC::soundConfigs)
        .field("walkCaller", &PlayerC::walkCaller)
        .field("runCaller", &PlayerC::runCaller)
        .field("_mcamera", &PlayerC::_mcamera)
        .field("graphic", &PlayerC::graphic)
        .field("groundParticle", &PlayerC::groundParticle);
}
