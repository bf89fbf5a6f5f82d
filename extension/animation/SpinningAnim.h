// Spins its object endlessly about its own axes, one turn per `timeDo` seconds of real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class SpinningAnim : public LoopingAnim {
public:
    bool spinX = false, spinY = false, spinZ = false;
    bool reverseX = false, reverseY = false, reverseZ = false;
    float timeDo = 5;
    engine::tween::OwnedTween playingTween;
    engine::Quaternion rootRotation{1, 0, 0, 0};

    void Awake() override;
    void Play() override;
    // Back to the rotation it had when created.
    void Stop() override;
    static float GetMult(bool reverse) { return reverse ? -1.0f : 1.0f; }

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("spinX", &SpinningAnim::spinX)
            .field("spinY", &SpinningAnim::spinY)
            .field("spinZ", &SpinningAnim::spinZ)
            .field("reverseX", &SpinningAnim::reverseX)
            .field("reverseY", &SpinningAnim::reverseY)
            .field("reverseZ", &SpinningAnim::reverseZ)
            .field("timeDo", &SpinningAnim::timeDo).Range(0, engine::MaxContentSeconds);
    }
};
ENGINE_SERIALIZABLE(SpinningAnim);

} // namespace KeloExtension::Animation
