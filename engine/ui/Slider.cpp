/*
 * Maps a pointer position to a value and the value to the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track, then a value through SetNormalizedValue and SetValue,
 * which clamps it, moves the visuals and raises the event. Both directions of the mapping flip the
 * fraction when reversed, so the handle follows the finger.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

int Slider::Axis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // Sorting the limits lets minValue be larger than maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float before = current;
    SetValueWithoutNotify(v);
    // Compares the stored values, not the argument: with a range of 0..1 and a current value of 1,
    // setting 5 clamps to 1 and raises nothing.
    if (current != before) onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) {
    current = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no fraction, and dividing by its zero length must be avoided.
    if (maxValue == minValue) return 0;
    return math::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float t) { SetValue(math::LerpUnclamped(minValue, maxValue, math::Clamp01(t))); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The handle moves within the handle's parent when there is one, so it stays inside its track.
    RectTransform* track = handleRect ? handleRect->ParentRect() : nullptr;
    // Falls back to the fill's parent, then to the slider's own rect.
    if (!track) track = fillRect ? fillRect->ParentRect() : nullptr;
    if (!track) track = &RectOf(gameObject());
    UIRect r = track->ScreenRect();
    int axis = Axis();
    if (r.size[axis] <= 0) return;
    float t = math::Clamp01((screenPoint[axis] - r.min[axis]) / r.size[axis]);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        // At t = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; only the slider's axis is
        // touched.
        fill->anchorMin[axis] = Reversed() ? 1 - t : 0;
        fill->anchorMax[axis] = Reversed() ? 1 : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = Reversed() ? 1 - t : t;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

} // namespace engine
