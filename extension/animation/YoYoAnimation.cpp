/*
 * Works out two end points from the current local position, jumps to the first and loops a
 * sequence between them. Stop doesn't restore the position, so a later Play measures from wherever
 * the object was left.
 */
#include "extension/animation/YoYoAnimation.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

std::span<const std::pair<std::string_view, AnimAxis>> EnumNames(AnimAxis) {
    // Static, because the returned span only points at the table and must outlive the call.
    static const std::pair<std::string_view, AnimAxis> names[] = {
        {"X", AnimAxis::X}, {"Y", AnimAxis::Y}, {"Z", AnimAxis::Z}};
    return names;
}

std::span<const std::pair<std::string_view, AnimPivot>> EnumNames(AnimPivot) {
    static const std::pair<std::string_view, AnimPivot> names[] = {
        {"Positive", AnimPivot::Positive}, {"Center", AnimPivot::Center}, {"Negative", AnimPivot::Negative}};
    return names;
}

void YoYoAnimation::Play() {
    Stop();
    // Offsets from the current position. With `distance` 0.1, Positive runs 0 to 0.1, Center -0.05
    // to 0.05 and Negative -0.1 to 0; `reverse` swaps the ends, so the object starts at the other
    // one.
    float s = 0, e = distance;
    if (pivot == AnimPivot::Center) {
        s = -distance / 2;
        e = distance / 2;
    } else if (pivot == AnimPivot::Negative) {
        s = -distance;
        e = 0;
    }
    if (reverse) std::swap(s, e);
    engine::Vector3 here = transform().LocalPosition(), start = here, end = here;
    // The enum value is used as the vector index, so AnimAxis must keep X, Y, Z as 0, 1, 2.
    int i = static_cast<int>(axis);
    start[i] += s;
    end[i] += e;

    transform().SetLocalPosition(start);
    tw::Sequence shuttle = tw::Sequence::Create();
    shuttle.Append(tw::DOLocalMove(transform(), end, timeDo).SetEase(ease));
    // `timeStay1` is the pause at the far end, `timeStay2` the one back at the start.
    if (useStay) shuttle.AppendInterval(timeStay1);
    shuttle.Append(tw::DOLocalMove(transform(), start, timeDo).SetEase(ease));
    if (useStay) shuttle.AppendInterval(timeStay2);
    shuttle.SetTarget(gameObject()).SetDelay(timeDelay).SetLoops(-1).SetUpdate(alwayUpdate);
    playingTween = shuttle;
}

void YoYoAnimation::Stop() { playingTween.Kill(); }

} // namespace KeloExtension::Animation
