/*
 * Follows one pointer from press to release and publishes its movement through the static
 * OnChangeInput. OnPointerDown stores the pointer id and start position, and Update compares them
 * with FingerPosition each frame. Release, focus changes and pauses clear isTouched, which
 * silences Update.
 */
#include "game/player/UITouchPanelC.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/player/GestureExtension.h"

// Tries the engine's touches first, then the mouse, then the event system's own pointer. A
// tapCount of 0 is taken as no such touch.
engine::Vector3 UITouchPanelC::FingerPosition() const {
    engine::Touch touch = GestureExtension::GetTouchByFingerID(touchedFingerID);
    if (touch.tapCount > 0) return {touch.position.x, touch.position.y, 0};
    if (touchedFingerID == engine::PointerEventData::MousePointerId) {
        engine::Vector2 mouse = engine::Input::MousePosition();
        return {mouse.x, mouse.y, 0};
    }
    // A pointer fed straight to the event system (a replay, a test) has no engine touch.
    if (engine::EventSystem* system = engine::EventSystem::current())
        if (const engine::PointerEventData* pointer = system->Pointer(touchedFingerID))
            return {pointer->position.x, pointer->position.y, 0};
    return {0, 0, 0};
}

void UITouchPanelC::OnPointerDown(engine::PointerEventData& eventData) {
    // A release still pending from OnDisable would otherwise end this new press up to 0.1 seconds
    // later.
    releaseCall.Kill();
    resetTouch = true;
    isTouched = true;
    // The pointer id of a touch is its finger id (the mouse is -1).
    touchedFingerID = eventData.pointerId;
    lastTouchPosition = FingerPosition();
    // Zero stands for no position found, so the event's own position becomes the starting point.
    if (lastTouchPosition == engine::Vector3(0, 0, 0))
        lastTouchPosition = {eventData.position.x, eventData.position.y, 0};
}

void UITouchPanelC::OnPointerUp(engine::PointerEventData&) { OnEndInput(); }

void UITouchPanelC::Update() {
    if (!isTouched) return;
    engine::Vector3 p = FingerPosition();
    if (glm::length(p - lastTouchPosition) <= 0) return;
    engine::Vector3 d = p - lastTouchPosition;
    lastTouchPosition = p;
    // Pressed at (100, 200), a move to (104, 200) is only remembered; the next, to (110, 200),
    // publishes (6, 0).
    if (resetTouch) {
        resetTouch = false;
        return;
    }
    OnChangeInput.Invoke({d.x, d.y});
}

void UITouchPanelC::OnDisable() {
    releaseCall.Kill();
    releaseCall = engine::tween::Tween::DelayedCall(0.1f, [this] { isTouched = false; }).SetTarget(*this);
}

void UITouchPanelC::OnApplicationFocus(bool) { OnEndInput(); }

void UITouchPanelC::OnApplicationPause(bool) { OnEndInput(); }
