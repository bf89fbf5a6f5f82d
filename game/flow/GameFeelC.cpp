/*
 * Turns a cue into a pooled effect, a sound, camera motion, a haptic and, for jumps and landings,
 * a squash of the character model. The static entry points do nothing without an instance. Cue
 * only records a squash; Update then finds the current model, scales it, and moves the wind's
 * volume toward a value set by the player's height. Footsteps come from the model's animation
 * events and go back through Cue.
 */
#include "game/flow/GameFeelC.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Time.h"
#include "extension/PoolObjects.h"
#include "extension/Vibrator.h"
#include "extension/audio/AudioManager.h"
#include "game/player/AnimationEventTrigger.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/PlayerC.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using KeloExtension::Audio::AudioManager;
namespace math = engine::math;

void GameFeelC::Play(FeelCue cue, const Vector3& position) {
    if (GameFeelC* feel = Ins()) feel->Cue(cue, position);
}

// fallSpeed is negative on the way down. With a LandFallSpeed of 5, a soft landing at -6 plays
// Land and one at -4 plays nothing; a hard landing ignores the speed.
void GameFeelC::PlayLanding(const Vector3& position, float fallSpeed, bool hard) {
    GameFeelC* feel = Ins();
    if (!feel || !feel->configs) return;
    if (hard) feel->Cue(FeelCue::HardLanding, position);
    else if (fallSpeed <= -feel->configs->LandFallSpeed) feel->Cue(FeelCue::Land, position);
}

void GameFeelC::Cue(FeelCue cue, const Vector3& position) {
    if (!configs) return;
    const FeelCueSettings& s = configs->Of(cue);
    if (s.effect)
        if (auto* pool = KeloExtension::PoolObjects::Ins()) pool->Spawn(s.effect.Get(), position);
    // The empty check also protects the modulo below from a zero divisor.
    if (!s.sounds.empty())
        if (AudioManager* audio = AudioManager::Ins())
            audio->PlaySFX(s.sounds[soundPicker() % s.sounds.size()]);
    if (engine::CameraShake* camera = engine::CameraShake::Main()) {
        camera->Shake(s.shake, s.shakeTime);
        camera->KickFieldOfView(s.fieldOfViewKick, s.fieldOfViewKickTime);
    }
    if (s.haptic) KeloExtension::Vibrator::VibrateIfAllowed(*s.haptic);
    const bool playerCue = cue == FeelCue::Jump || cue == FeelCue::Land || cue == FeelCue::HardLanding;
    // A new squash replaces a running one from its start; a cue with a neutral scale or no
    // duration leaves the running one alone.
    if (playerCue && s.squash != Vector3(1, 1, 1) && s.squashTime > 0) {
        squashPeak = s.squash;
        squashTime = s.squashTime;
        squashAge = 0;
    }
}

Vector3 GameFeelC::SquashScale() const {
    if (squashAge >= squashTime) return {1, 1, 1};
    // A damped bounce: the full squash at once, a small overshoot the other way, then settled.
    const float u = squashAge / squashTime;
    // The factor is 1 at u = 0, about -0.18 at u = 1/3 and 0 at u = 1. A peak of 0.8 on one axis
    // therefore goes from 0.8 to about 1.035 and ends at exactly 1.
    const float bounce = std::exp(-4.0f * u) * std::cos(u * 1.5f * math::Pi * 2.0f) * (1.0f - u);
    return Vector3(1, 1, 1) + (squashPeak - Vector3(1, 1, 1)) * bounce;
}

float GameFeelC::WindVolume() const {
    return wind && wind->source ? wind->source->Volume() : 0.0f;
}

void GameFeelC::Start() {
    if (!configs || !configs->WindSound) return;
    if (AudioManager* audio = AudioManager::Ins()) {
        wind = audio->PlayWorldSound(configs->WindSound, true);
        // The wind starts silent and UpdateWind raises it, so it does not burst in at full volume.
        if (wind && wind->Source()) wind->Source()->SetVolume(0);
    }
}

void GameFeelC::OnDestroy() {
    // The footstep callback captures this object, and the model may outlive it.
    if (model)
        if (auto* trigger = model->GetComponent<AnimationEventTrigger>()) trigger->UnregisterEvent("footstep", footstep);
    KeloExtension::Singleton<GameFeelC>::OnDestroy();
}

// FollowModel runs first so that the squash lands on the model now in use. The squash follows game
// time, while the wind keeps fading in unscaled time.
void GameFeelC::Update() {
    const float dt = engine::Time::DeltaTime();
    FollowModel();
    UpdateSquash(dt);
    UpdateWind(engine::Time::UnscaledDeltaTime());
}

void GameFeelC::FollowModel() {
    CharacterModelC* current = player && player->Graphic() ? player->Graphic()->CurrentModel() : nullptr;
    if (current == model.Get()) return;
    if (model) {
        // A model swapped out in mid-squash would otherwise keep its distorted scale, since
        // UpdateSquash only touches the current one.
        model->transform().SetLocalScale(math::One);
        if (auto* trigger = model->GetComponent<AnimationEventTrigger>()) trigger->UnregisterEvent("footstep", footstep);
    }
    model = current;
    if (!current) return;
    // Created once and kept, so that the same callback is used to register and unregister.
    if (!footstep) footstep = EventCallback([this] { OnFootstep(); });
    if (auto* trigger = current->GetComponent<AnimationEventTrigger>()) trigger->RegisterEvent("footstep", footstep);
}

void GameFeelC::OnFootstep() {
    // The walk clip steps on its own; only a foot on the ground makes a sound and a puff.
    PlayerC* p = player.Get();
    if (!p || !p->isGrounded || !p->isMoving || p->IsClimbing() || p->IsFlying()) return;
    if (p->Graphic() && p->Graphic()->HasVehicle()) return;
    Cue(FeelCue::Footstep, p->transform().Position());
}

void GameFeelC::UpdateSquash(float dt) {
    if (!model) return;
    if (squashAge >= squashTime) return;
    // Capping the age at squashTime makes the last step write a scale of exactly one; after that
    // the model's scale is left alone.
    squashAge = std::min(squashTime, squashAge + dt);
    model->transform().SetLocalScale(SquashScale());
}

void GameFeelC::UpdateWind(float dt) {
    if (!wind || !wind->source || !configs || !player) return;
    // The upper height is kept at least 0.01 above the lower one, so the division below never
    // meets zero.
    const float low = configs->WindLowHeight, high = std::max(configs->WindHighHeight, low + 0.01f);
    const float u = math::Clamp01((player->transform().Position().y - low) / (high - low));
    // A smooth curve that is flat at both ends: a quarter of the way up gives about 0.16 of
    // WindVolume, halfway gives 0.5.
    const float target = configs->WindVolume * u * u * (3 - 2 * u);
    engine::AudioSource* source = wind->source.Get();
    // The share of the remaining gap closed this frame; the clamp keeps a long frame from
    // overshooting the target.
    const float step = math::Clamp01(configs->WindSmoothing * dt);
    source->SetVolume(source->Volume() + (target - source->Volume()) * step);
}

void GameFeelC::Describe(engine::FieldList& f) {
    f.field("configs", &GameFeelC::configs).field("player", &GameFeelC::player);
}
