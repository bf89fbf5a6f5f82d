/*
 * Moves the lift with a single linear tween that a reset stops and a departure replaces.
 */
#include "game/level/LiftC.h"

#include "engine/core/GameObject.h"
#include "engine/physics/InterpolatedTransform.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/GameFeelC.h"

namespace tween = engine::tween;

void LiftC::Awake() {
    if (!gameObject().GetComponent<engine::InterpolatedTransform>()) gameObject().AddComponent<engine::InterpolatedTransform>();
}

void LiftC::ResetPosition() {
    TransporterC::ResetPosition();
    // The tween must stop before the lift is put back, or its next step would pull it off the
    // start.
    moveTween.Kill();
    if (startPos) transform().SetPosition(startPos->transform().Position());
    // Clears the smoothing history so the jump back is not drawn as a glide.
    if (auto* smooth = gameObject().GetComponent<engine::InterpolatedTransform>()) smooth->ResetInterpolation();
}

void LiftC::Go() {
    TransporterC::Go();
    GameFeelC::Play(FeelCue::Lift, transform().Position());
    if (!destination) return;
    moveTween.Kill();
    moveTween = tween::DOMove(transform(), destination->transform().Position(), timeMove)
                    .SetEase(tween::Ease::Linear)
                    .SetUpdate(tween::UpdateType::Fixed);
}
