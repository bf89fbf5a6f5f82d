// A value between `minValue` and `maxValue` set by pressing or dragging along the slider's rect.
// The fill rect stretches from the start to the value; the handle rect sits on the value.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <utility>

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

inline auto EnumNames(SliderDirection) {
    using E = SliderDirection;
    return std::array<std::pair<const char*, E>, 4>{{{"LeftToRight", E::LeftToRight}, {"RightToLeft", E::RightToLeft}, {"BottomToTop", E::BottomToTop}, {"TopToBottom", E::TopToBottom}}};
}

class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(FieldList& f) {
        Selectable::Describe(f);
        f.field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("direction", &Slider::direction)
            .field("minValue", &Slider::minValue).Range(-1e9, 1e9)
            .field("maxValue", &Slider::maxValue).Range(-1e9, 1e9)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("value", &Slider::current).Range(-1e9, 1e9);
    }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return current; }
    // Clamped to the range (and rounded with `wholeNumbers`); raises `onValueChanged` on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Start() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    int Axis() const;
    bool Reversed() const;
    float current = 0;
};
ENGINE_SERIALIZABLE(Slider);

} // namespace engine
