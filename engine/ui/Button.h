// A pressable control: raises `onClick` when a finger lifts over the button it pressed, while the
// button is interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code, as a finger would.
    void Press();
};

} // namespace engine
