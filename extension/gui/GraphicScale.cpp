#include "extension/gui/GraphicScale.h"

#include "engine/core/GameObject.h"
#include "extension/gui/UnscaledTweenRoutine.h"

namespace KeloExtension::Animation {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    if (!mustWait && finish) {
        finish();
        finish = nullptr;
    }
    engine::Vector3 from = GetOpositeConfigs(state).Scale;
    transform().SetLocalScale(from);
    KillAnimation();
    if (!gameObject().ActiveInHierarchy()) {
        ApplyConfigs(GetConfigs(state));
        if (finish) finish();
        return;
    }
    const ScaleConfigs& to = GetConfigs(state);
    engine::Ref<engine::GameObject> object(&gameObject());
    engine::Vector3 end = to.Scale;
    doingTween = StartCoroutine(UnscaledTweenRoutine(
        delayPlay, to.TimeDo, to.Ease,
        [object, from, end](float t) {
            if (object) object->transform().SetLocalScale(from + (end - from) * t);
        },
        std::move(finish)));
}

void GraphicScale::KillAnimation() { StopCoroutine(doingTween); }

void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) { transform().SetLocalScale(configs.Scale); }

} // namespace KeloExtension::Animation
