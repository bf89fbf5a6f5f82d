/*
 * Merges two sources of pointer events, the queue that other code fills and the engine's input,
 * into one list per frame, then replays that list in order. A queued event waits for the next
 * `BeginFrame`, while touches and the mouse are read in the frame that delivers them.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRaycastList.h"
#include "engine/ui/UIRenderPass.h"

namespace engine {

UISystem& UISystem::Instance() {
    // The lambda runs once, so the system is registered a single time; it is never deleted, so the
    // reference stays valid until the process ends.
    static UISystem* system = [] {
        auto* s = new UISystem();
        Application::Instance().AddSystem(*s);
        return s;
    }();
    return *system;
}

void UISystem::QueuePointer(int pointerId, Vector2 screenPosition, PointerPhase phase) {
    queued.push_back({pointerId, screenPosition, phase});
}

void UISystem::BeginFrame() {
    UIRenderPass::EnsureRegistered();
    // The two buffers trade places each frame, so a steady stream of touches allocates nothing.
    std::vector<QueuedPointer>& events = processing;
    events.clear();
    // An event queued by a handler during the loop below lands in the other buffer: it cannot
    // disturb the iteration and is delivered next frame.
    events.swap(queued);
    ReadEngineInput(events);
    EventSystem* system = EventSystem::current();
    // With no event system the frame's events are dropped, since the next frame clears them; the
    // input was still read, so `lastMouse` keeps up.
    if (!system) return;
    for (const QueuedPointer& e : events) {
        // Looked up again for each event, because handling the one before may have replaced or
        // removed the event system.
        system = EventSystem::current();
        if (!system) return;
        system->ProcessPointer(e.id, e.position, e.phase);
    }
}

void UISystem::ReadEngineInput(std::vector<QueuedPointer>& events) {
    for (const Touch& t : Input::Touches()) {
        switch (t.phase) {
        case TouchPhase::Began: events.push_back({t.fingerId, t.position, PointerPhase::Down}); break;
        case TouchPhase::Moved: events.push_back({t.fingerId, t.position, PointerPhase::Move}); break;
        case TouchPhase::Ended: events.push_back({t.fingerId, t.position, PointerPhase::Up}); break;
        case TouchPhase::Canceled: events.push_back({t.fingerId, t.position, PointerPhase::Cancel}); break;
        case TouchPhase::Stationary: break;
        }
    }
    const int mouse = PointerEventData::MousePointerId;
    const Vector2 at = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Down carries the position itself, so no Move is added beside it. Up is tested separately
        // below, so a press and release within one frame gives Down, then Up.
        events.push_back({mouse, at, PointerPhase::Down});
    } else if (Input::GetMouseButton(0) && at != lastMouse) {
        events.push_back({mouse, at, PointerPhase::Move});
    }
    if (Input::GetMouseButtonUp(0)) events.push_back({mouse, at, PointerPhase::Up});
    lastMouse = at;
}

void UISystem::Reset() {
    queued.clear();
    processing.clear();
    lastMouse = {0, 0};
    UIRaycastList::Instance().Reset();
}

} // namespace engine
