/*
 * Remembers the local position in Awake and loops a shake tween around it. Play and Stop both kill
 * the tween and then restore that position, so Awake must have run before either is called.
 */
#include "extension/animation/ShakingAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void ShakingAnim::Awake() { rootPosition = transform().LocalPosition(); }

void ShakingAnim::Play() {
    tween.Kill();
    // The tween may have been killed in mid-shake, so the object is put back before the new shake
    // takes its starting point.
    transform().SetLocalPosition(rootPosition);
    tween = tw::DOShakePosition(transform(), timeDo, strength, 10, 90, false, true)
                .SetEase(tw::Ease::Linear)
                .SetLoops(-1);
}

void ShakingAnim::Stop() {
    tween.Kill();
    transform().SetLocalPosition(rootPosition);
}

} // namespace KeloExtension::Animation
