// A pressable control: raises `onClick` when a finger lifts over the button it pressed, while the
// button is interactable.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(FieldList& f) { Selectable::Describe(f); }

    Event<> onClick;
    // Any button a finger clicks, after its own `onClick` (not `Press` from code): for what every
    // click shares, such as its sound.
    static inline Event<Button&> OnAnyPointerClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code, as a finger would.
    void Press();
};
ENGINE_SERIALIZABLE(Button);

} // namespace engine
