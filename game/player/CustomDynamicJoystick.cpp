/*
 * Shows the joystick's background only during a touch, and moves it when the thumb outruns it. The
 * base class still works out the handle and the value from each drag.
 */
#include "game/player/CustomDynamicJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void CustomDynamicJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

void CustomDynamicJoystick::SetUp() {
    // The field can be filled without going through the setter, so its sign is dropped here too.
    moveThreshold = std::abs(moveThreshold);
    Joystick::SetUp();
    if (background) background->gameObject().SetActive(false);
}

void CustomDynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
        background->gameObject().SetActive(true);
    }
    // Handling the press as a drag makes the first touch count as input at once; the press event
    // is then raised here.
    Joystick::OnDrag(eventData);
    onPointerDown.Invoke();
}

void CustomDynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) background->gameObject().SetActive(false);
    Joystick::OnPointerUp(eventData);
}

void CustomDynamicJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                        engine::Component* camera) {
    // With a threshold of 1, a magnitude of 1.5 and a radius of 100, the base moves 50 units
    // towards the thumb.
    if (magnitude > moveThreshold && background) {
        // The base follows so that the thumb is never more than `moveThreshold` radii away.
        engine::Vector2 difference = normalised * (magnitude - moveThreshold) * radius;
        background->anchoredPosition += difference;
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
