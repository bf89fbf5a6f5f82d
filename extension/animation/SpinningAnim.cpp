/*
 * Turns the chosen axes into one relative rotation that loops at constant speed. Awake saves the
 * rotation that Stop restores, while Play leaves the current one alone and spins on from it.
 */
#include "extension/animation/SpinningAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void SpinningAnim::Awake() { rootRotation = transform().LocalRotation(); }

void SpinningAnim::Play() {
    playingTween.Kill();
    // An axis that is off contributes 0: with only `spinY` and `reverseY` set the turn is (0,
    // -360, 0). A full turn about one axis ends where it began, so the restart doesn't show.
    engine::Vector3 turn(spinX ? 360 * GetMult(reverseX) : 0, spinY ? 360 * GetMult(reverseY) : 0,
                         spinZ ? 360 * GetMult(reverseZ) : 0);
    playingTween = tw::DOLocalRotate(transform(), turn, timeDo, tw::RotateMode::LocalAxisAdd)
                       .SetEase(tw::Ease::Linear)
                       .SetLoops(-1, tw::LoopType::Restart)
                       .SetUpdate(tw::UpdateType::Unscaled);
}

void SpinningAnim::Stop() {
    playingTween.Kill();
    transform().SetLocalRotation(rootRotation);
}

} // namespace KeloExtension::Animation
