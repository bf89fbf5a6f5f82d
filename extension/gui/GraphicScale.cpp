/*
 * Jumps to the other state's scale, then tweens to the wanted one once the delay is over. The
 * `finish` callback runs either at the start or at the tween's end, never at both.
 */
#include "extension/gui/GraphicScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    if (!mustWait && finish) {
        finish();
        // Cleared so that the tween's end cannot report a second time.
        finish = nullptr;
    }
    // Set before the delay, which would otherwise show the old scale.
    transform().SetLocalScale(GetOpositeConfigs(state).Scale);
    KillAnimation();
    const ScaleConfigs& to = GetConfigs(state);
    doingTween = engine::tween::DOScale(transform(), to.Scale, to.TimeDo)
                     .SetDelay(delayPlay)
                     .SetEase(to.Ease)
                     .SetUpdate(engine::tween::UpdateType::Unscaled)
                     .OnComplete(std::move(finish));
}

void GraphicScale::KillAnimation() { doingTween.Kill(); }

void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) { transform().SetLocalScale(configs.Scale); }

} // namespace KeloExtension::Animation
