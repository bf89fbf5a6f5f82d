/*
 * Builds one endless sequence of two eased scalings, out to `targetScale` and back to
 * `originalScale`. Play and Stop both kill the running sequence before writing the scale, so no
 * old tween overwrites the reset.
 */
#include "extension/animation/ScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void ScaleAnim::Play() {
    seq.Kill();
    transform().SetLocalScale(originalScale);
    tw::Sequence pulse = tw::Sequence::Create();
    pulse.Append(tw::DOScale(transform(), targetScale, time).SetEase(tw::Ease::InOutSine))
        .Append(tw::DOScale(transform(), originalScale, time2).SetEase(tw::Ease::InOutSine))
        .SetLoops(-1)
        .SetUpdate(tw::UpdateType::Unscaled);
    // Kept so that the next Play or Stop can kill it; with endless loops it has no end of its own.
    seq = pulse;
}

void ScaleAnim::Stop() {
    seq.Kill();
    transform().SetLocalScale(originalScale);
}

} // namespace KeloExtension::Animation
