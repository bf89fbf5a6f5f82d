// The spring pad's squash: a quick scale up and back, on real time. Played again while running,
// it finishes the running bounce at once and starts a new one from the resting scale.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/animation/SingleAnimation.h"

namespace KeloExtension::Animation {

class SpringAnimation : public SingleAnimation {
public:
    float timeScaleUp = 0.1f;
    float timeScaleDown = 0.2f;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
    engine::tween::OwnedTween animTween;

    // Rest at the current scale, and rise to it times `scale`.
    void SetUpScale(float scale);
    void Play(std::function<void()> finish = nullptr) override;
    // Completes the running step at once; an interrupted rise still starts the fall.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        f.field("timeScaleUp", &SpringAnimation::timeScaleUp).Range(0, engine::MaxContentSeconds)
            .field("timeScaleDown", &SpringAnimation::timeScaleDown).Range(0, engine::MaxContentSeconds)
            .field("originalScale", &SpringAnimation::originalScale).Range(-1000, 1000)
            .field("scaleUp", &SpringAnimation::scaleUp).Range(-1000, 1000);
    }
};
ENGINE_SERIALIZABLE(SpringAnimation);

} // namespace KeloExtension::Animation
