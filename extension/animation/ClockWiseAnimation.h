// Swings a user-interface element back and forth about its Z axis, forever, on real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class ClockWiseAnimation : public LoopingAnim {
public:
    float timeDo = 0.5f;
    float angle = 15; // degrees either side of upright
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    engine::Ref<engine::RectTransform> rect;
    engine::tween::OwnedTween currentSeq;
    float rootAngle = 0;

    void Awake() override;
    void Play() override;
    // Back to the Z angle it had when created.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("timeDo", &ClockWiseAnimation::timeDo).Range(0, engine::MaxContentSeconds)
            .field("angle", &ClockWiseAnimation::angle).Range(-1e6, 1e6)
            .field("ease", &ClockWiseAnimation::ease);
    }
};
ENGINE_SERIALIZABLE(ClockWiseAnimation);

} // namespace KeloExtension::Animation
