// Pulses its object's scale between two sizes, forever, on real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class ScaleAnim : public LoopingAnim {
public:
    // The resting size comes from this field and is not read from the transform, so Play and Stop
    // replace whatever scale the object had.
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 targetScale{0.9f, 0.9f, 0.9f};
    // Seconds from `originalScale` to `targetScale`; `time2` is the way back, so the defaults give
    // one pulse per second.
    float time = 0.5f;
    float time2 = 0.5f;
    // The running pulse, replaced by each Play; it is runtime state and so is not listed in
    // Describe.
    engine::tween::OwnedTween seq;

    void Play() override;
    // Back to `originalScale`.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("originalScale", &ScaleAnim::originalScale).Range(-1000, 1000)
            .field("targetScale", &ScaleAnim::targetScale).Range(-1000, 1000)
            .field("time", &ScaleAnim::time).Range(0, engine::MaxContentSeconds)
            .field("time2", &ScaleAnim::time2).Range(0, engine::MaxContentSeconds);
    }
};
ENGINE_SERIALIZABLE(ScaleAnim);

} // namespace KeloExtension::Animation
