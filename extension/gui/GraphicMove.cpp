#include "extension/gui/GraphicMove.h"

#include "engine/core/GameObject.h"
#include "extension/gui/UnscaledTweenRoutine.h"

namespace KeloExtension::Animation {

void GraphicMove::Awake() {
    if (!target) target = &engine::RectOf(gameObject());
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    KillAnimation();
    if (!gameObject().ActiveInHierarchy()) {
        // An inactive part cannot animate: it takes the end look and reports at once.
        ApplyConfigs(GetConfigs(state));
        if (finish) finish();
        return;
    }
    engine::Vector2 from = GetOpositeConfigs(state).AnchorPosition;
    const MoveConfigs& to = GetConfigs(state);
    if (target) target->anchoredPosition = from;
    engine::Ref<engine::RectTransform> rect = target;
    engine::Vector2 end = to.AnchorPosition;
    moveTween = StartCoroutine(UnscaledTweenRoutine(
        0, to.TimeDo, to.Ease,
        [rect, from, end](float t) {
            if (rect) rect->anchoredPosition = from + (end - from) * t;
        },
        std::move(finish)));
}

void GraphicMove::KillAnimation() { StopCoroutine(moveTween); }

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    if (target) target->anchoredPosition = configs.AnchorPosition;
}

} // namespace KeloExtension::Animation
