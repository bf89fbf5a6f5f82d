/*
 * Swings the element with a looping two-part sequence held in `currentSeq`, which Play replaces
 * and Stop ends.
 */
#include "extension/animation/ClockWiseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "extension/TransformExtension.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void ClockWiseAnimation::Awake() {
    rect = gameObject().GetComponent<engine::RectTransform>();
    // Taken before Play turns the element, so Stop has the original angle to return to.
    rootAngle = transform().LocalEulerAngles().z;
}

void ClockWiseAnimation::Play() {
    currentSeq.Kill();
    // Starting where the sequence ends lets it loop without a jump: 15 to -15 and back to 15.
    transform().SetLocalRotation(engine::math::Euler(0, 0, angle));
    tw::Sequence swing = tw::Sequence::Create();
    swing.Append(tw::DOLocalRotate(transform(), engine::Vector3(0, 0, -angle), timeDo).SetEase(ease))
        .Append(tw::DOLocalRotate(transform(), engine::Vector3(0, 0, angle), timeDo).SetEase(ease))
        .SetLoops(-1)
        .SetUpdate(tw::UpdateType::Unscaled);
    currentSeq = swing;
}

void ClockWiseAnimation::Stop() {
    // Killed first, so that the swing cannot overwrite the restored angle.
    currentSeq.Kill();
    TransformExtension::SetLocalEulerAngleZ(transform(), rootAngle);
}

} // namespace KeloExtension::Animation
