/*
 * Plays a fade by jumping to the other state's alpha and tweening to the wanted one on unscaled
 * time. The previous tween is stopped first, so two never write to the same group.
 */
#include "extension/gui/GraphicFade.h"

#include "engine/core/GameObject.h"

namespace KeloExtension::Animation {

void GraphicFade::Awake() {
    // A group that is already set wins; one is added only when the object has none.
    if (!group) group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    KillAnimation();
    engine::CanvasGroup* target = group.Get();
    const GraphicFadeConfig& to = GetConfigs(state);
    if (!target) {
        // With nothing to fade it still has to report, or a caller counting reports would wait for
        // ever.
        if (finish) finish();
        return;
    }
    target->alpha = GetOpositeConfigs(state).Alpha;
    doingTween = engine::tween::Tween::To([target] { return target->alpha; }, [target](float a) { target->alpha = a; },
                                          to.Alpha, to.TimeDo)
                     .SetEase(to.Ease)
                     .SetUpdate(engine::tween::UpdateType::Unscaled)
                     .SetTarget(*target)
                     .OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() { doingTween.Kill(); }

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (group) group->alpha = configs.Alpha;
}

} // namespace KeloExtension::Animation
