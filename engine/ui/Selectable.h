// The base of UI controls a finger can press (buttons, toggles, sliders). It takes input only
// while `interactable` and every canvas group above allows it, and shows its own state (pressed,
// not interactable) through its target graphic's tint.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <utility>

namespace engine {

enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

inline auto EnumNames(Transition) {
    using E = Transition;
    return std::array<std::pair<const char*, E>, 4>{{{"None", E::None}, {"ColorTint", E::ColorTint}, {"SpriteSwap", E::SpriteSwap}, {"Animation", E::Animation}}};
}

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(FieldList& f) {
        f.field("normalColor", &ColorBlock::normalColor)
            .field("highlightedColor", &ColorBlock::highlightedColor)
            .field("pressedColor", &ColorBlock::pressedColor)
            .field("disabledColor", &ColorBlock::disabledColor);
    }
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(FieldList& f) {
        f.field("interactable", &Selectable::isInteractable)
            .field("transition", &Selectable::transition)
            .field("colors", &Selectable::colors)
            .field("targetGraphic", &Selectable::targetGraphic);
    }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // Interactable, active, enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyTint();

private:
    bool isInteractable = true;
    bool pressed = false;
};

} // namespace engine
