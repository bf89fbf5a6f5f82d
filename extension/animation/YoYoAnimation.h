// Shuttles its object between two points on one local axis, forever, with optional pauses at
// each end; on real time by default, so it keeps moving while the game is paused. The shuttle is
// one looping sequence (move, stay, move back, stay), so the ends are met without a frame's gap.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

#include <span>
#include <string_view>
#include <utility>

namespace KeloExtension::Animation {

enum class AnimAxis { X = 0, Y = 1, Z = 2 };
enum class AnimPivot { Positive = 0, Center = 1, Negative = 2 };
std::span<const std::pair<std::string_view, AnimAxis>> EnumNames(AnimAxis);
std::span<const std::pair<std::string_view, AnimPivot>> EnumNames(AnimPivot);

class YoYoAnimation : public LoopingAnim {
public:
    bool reverse = false;
    float distance = 0.1f;
    float timeDo = 1;
    float timeDelay = 0;
    bool useStay = false;
    float timeStay1 = 0;
    float timeStay2 = 0;
    float gizmosSize = 0.1f; // size of the editor's end-point markers
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    engine::tween::LoopType loopType = engine::tween::LoopType::Yoyo; // kept for content; the shuttle is always back and forth
    bool alwayUpdate = true;
    engine::tween::OwnedTween playingTween;

    // The path is built around where the object is now; playing again restarts from there.
    void Play() override;
    // Leaves the object where it is.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("reverse", &YoYoAnimation::reverse)
            .field("distance", &YoYoAnimation::distance).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("timeDo", &YoYoAnimation::timeDo).Range(0, engine::MaxContentSeconds)
            .field("timeDelay", &YoYoAnimation::timeDelay).Range(0, engine::MaxContentSeconds)
            .field("useStay", &YoYoAnimation::useStay)
            .field("timeStay1", &YoYoAnimation::timeStay1).Range(0, engine::MaxContentSeconds)
            .field("timeStay2", &YoYoAnimation::timeStay2).Range(0, engine::MaxContentSeconds)
            .field("gizmosSize", &YoYoAnimation::gizmosSize).Range(0, engine::math::WorldExtent)
            .field("ease", &YoYoAnimation::ease)
            .field("axis", &YoYoAnimation::axis)
            .field("pivot", &YoYoAnimation::pivot)
            .field("loopType", &YoYoAnimation::loopType)
            .field("alwayUpdate", &YoYoAnimation::alwayUpdate);
    }

};
ENGINE_SERIALIZABLE(YoYoAnimation);

} // namespace KeloExtension::Animation
