/*
 * Writes the button's state into the manager's record for its id. The held state is copied every
 * frame, while the press and release flags are set once by the pointer handlers and stay until the
 * manager clears them.
 */
#include "game/player/InputButtonC.h"

#include "game/player/InputManagerC.h"

void InputButtonC::Update() {
    if (InputManagerC* input = InputManagerC::Ins()) input->GetInputData(ID).IsPressing = isPressed;
}

void InputButtonC::OnPointerDown(engine::PointerEventData& eventData) {
    ButtonScale::OnPointerDown(eventData);
    if (InputManagerC* input = InputManagerC::Ins()) input->GetInputData(ID).IsPressDown = true;
}

void InputButtonC::OnPointerUp(engine::PointerEventData& eventData) {
    ButtonScale::OnPointerUp(eventData);
    if (InputManagerC* input = InputManagerC::Ins()) input->GetInputData(ID).IsPressUp = true;
}
