/*
 * Plays a slide by placing the rect at the other state's position and tweening it to the wanted
 * one on unscaled time. Time and curve come from the state being entered.
 */
#include "extension/gui/GraphicMove.h"

#include "engine/core/GameObject.h"

namespace KeloExtension::Animation {

void GraphicMove::Awake() {
    if (!target) target = &engine::RectOf(gameObject());
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    KillAnimation();
    engine::RectTransform* rect = target.Get();
    const MoveConfigs& to = GetConfigs(state);
    if (!rect) {
        // A missing rect counts as finished at once, so the caller's count still reaches its end.
        if (finish) finish();
        return;
    }
    // With hidden at x = -800 and visible at 0, showing starts from -800 wherever the rect stood
    // before.
    rect->anchoredPosition = GetOpositeConfigs(state).AnchorPosition;
    moveTween = engine::tween::Tween::To([rect] { return rect->anchoredPosition; },
                                         [rect](engine::Vector2 p) { rect->anchoredPosition = p; },
                                         to.AnchorPosition, to.TimeDo)
                    .SetEase(to.Ease)
                    .SetUpdate(engine::tween::UpdateType::Unscaled)
                    .SetTarget(*rect)
                    .OnComplete(std::move(finish));
}

void GraphicMove::KillAnimation() { moveTween.Kill(); }

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    if (target) target->anchoredPosition = configs.AnchorPosition;
}

} // namespace KeloExtension::Animation
