#include "extension/gui/GraphicFade.h"

#include "engine/core/GameObject.h"
#include "extension/gui/UnscaledTweenRoutine.h"

namespace KeloExtension::Animation {

void GraphicFade::Awake() {
    if (!group) group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    KillAnimation();
    if (!gameObject().ActiveInHierarchy()) {
        // An inactive part cannot animate: it takes the end look and reports at once.
        ApplyConfigs(GetConfigs(state));
        if (finish) finish();
        return;
    }
    float from = GetOpositeConfigs(state).Alpha;
    const GraphicFadeConfig& to = GetConfigs(state);
    if (group) group->alpha = from;
    engine::Ref<engine::CanvasGroup> target = group;
    float end = to.Alpha;
    doingTween = StartCoroutine(UnscaledTweenRoutine(
        0, to.TimeDo, to.Ease,
        [target, from, end](float t) {
            if (target) target->alpha = from + (end - from) * t;
        },
        std::move(finish)));
}

void GraphicFade::KillAnimation() { StopCoroutine(doingTween); }

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (group) group->alpha = configs.Alpha;
}

} // namespace KeloExtension::Animation
