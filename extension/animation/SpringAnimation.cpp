#include "extension/animation/SpringAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void SpringAnimation::SetUpScale(float scale) {
    originalScale = transform().LocalScale();
    scaleUp = originalScale * scale;
}

void SpringAnimation::Play(std::function<void()> finish) {
    Stop();
    // Stopping a rise starts the fall; finish that too (its callback runs) rather than let it
    // fight the new rise.
    if (animTween.IsActive()) animTween.Complete();
    transform().SetLocalScale(originalScale);
    animTween = tw::DOScale(transform(), scaleUp, timeScaleUp)
                    .SetEase(tw::Ease::InOutSine)
                    .SetUpdate(tw::UpdateType::Unscaled)
                    .OnComplete([self = engine::Ref<SpringAnimation>(this), finish = std::move(finish)]() mutable {
                        // The rise outlives a component removed from a live object: then the
                        // bounce ends where it is.
                        SpringAnimation* spring = self.Get();
                        if (!spring) return;
                        spring->animTween = tw::DOScale(spring->transform(), spring->originalScale, spring->timeScaleDown)
                                                .SetEase(tw::Ease::InOutSine)
                                                .SetUpdate(tw::UpdateType::Unscaled)
                                                .OnComplete(std::move(finish));
                    });
}

void SpringAnimation::Stop() {
    if (animTween.IsActive()) animTween.Complete();
}

} // namespace KeloExtension::Animation
