/*
 * Answers questions about the current touches by scanning the engine's list anew on each call,
 * keeping no state of its own.
 */
#include "game/player/GestureExtension.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

engine::Touch GestureExtension::GetTouchByFingerID(int id) {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.fingerId == id) return touch;
    engine::Touch none;
    none.tapCount = 0;
    return none;
}

engine::Vector3 GestureExtension::TouchPosition() {
    engine::Vector2 p = engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

bool GestureExtension::IsPointerOverUIObject() {
    engine::EventSystem* system = engine::EventSystem::current();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (system && system->IsPointerOverGameObject(touch.fingerId)) return true;
        // This second test goes by screen position instead of finger id, and still runs when there
        // is no current event system.
        if (engine::EventSystem::RaycastTop(touch.position)) return true;
    }
    return false;
}
