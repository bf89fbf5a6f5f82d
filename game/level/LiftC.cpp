#include "game/level/LiftC.h"

#include "engine/tween/TransformTweens.h"
#include "game/flow/GameFeelC.h"

namespace tween = engine::tween;

void LiftC::ResetPosition() {
    TransporterC::ResetPosition();
    moveTween.Kill();
    if (startPos) transform().SetPosition(startPos->transform().Position());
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
