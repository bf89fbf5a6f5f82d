/*
 * Pointers are tracked one slot per pressed pointer, and every phase ends in `Down`, `Move` or
 * `Release`. `Down` raycasts and fixes which objects take the press and the drag, `Move` turns
 * distance into drag events, and `Release` runs a last `Move` before it sends up, click and end of
 * drag. Handlers run in the middle of these steps and may raise or cancel pointers themselves, so
 * state is changed before a call where it matters and looked up again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRaycastList.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {
namespace {
// The first system to be enabled holds this place; one enabled later leaves it alone.
Ref<EventSystem> currentSystem;

} // namespace

EventSystem* EventSystem::current() { return currentSystem.Get(); }

void EventSystem::SendPointer(int pointerId, Vector2 screenPosition, PointerPhase phase) {
    UISystem::Instance().QueuePointer(pointerId, screenPosition, phase);
}

void EventSystem::Awake() { UISystem::Instance(); }

void EventSystem::OnEnable() {
    if (!currentSystem) currentSystem = this;
}

void EventSystem::OnDisable() {
    if (currentSystem.Get() == this) currentSystem = nullptr;
    // Objects still pressed get their pointer up here, so no control stays held by a disabled
    // system.
    CancelAllPointers();
}

EventSystem::PointerState* EventSystem::Find(int id) {
    for (PointerSlot& slot : pointers)
        if (slot.down && slot.id == id) return &slot.state;
    return nullptr;
}

const EventSystem::PointerState* EventSystem::Find(int id) const {
    for (const PointerSlot& slot : pointers)
        if (slot.down && slot.id == id) return &slot.state;
    return nullptr;
}

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) { return UIRaycastList::Instance().RaycastTop(screenPoint); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerState* state = Find(pointerId);
    // Raycasts afresh at the last known position instead of reading `hovered`, so UI that appeared
    // or went since the last event counts.
    return state && RaycastTop(state->data.position) != nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const PointerState* state = Find(pointerId);
    return state ? &state->data : nullptr;
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, PointerPhase phase) {
    switch (phase) {
    case PointerPhase::Down:
        // A second down for an id that is still down first ends the old press without a click.
        // This keeps ids unique among the slots in use, which `Find` relies on.
        if (Find(pointerId)) Release(pointerId, position, false);
        Down(pointerId, position);
        break;
    case PointerPhase::Move:
        // A pointer that is not down has no state, so its moves are dropped and raise nothing.
        if (PointerState* state = Find(pointerId)) Move(*state, position);
        break;
    case PointerPhase::Up: Release(pointerId, position, true); break;
    case PointerPhase::Cancel: Release(pointerId, position, false); break;
    }
}

void EventSystem::CancelAllPointers() {
    // The ids are copied first because `Release` runs handlers that can change the slots. Sorting
    // makes the order depend on the ids and not on slot reuse, and the second `Find` skips a
    // pointer that a handler has already lifted.
    std::vector<int> ids;
    for (const PointerSlot& slot : pointers)
        if (slot.down) ids.push_back(slot.id);
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        if (const PointerState* state = Find(id)) Release(id, state->data.position, false);
}

void EventSystem::Down(int id, Vector2 position) {
    PointerSlot* slot = nullptr;
    for (PointerSlot& s : pointers)
        if (!s.down) {
            slot = &s;
            break;
        }
    // Growing a deque at its end leaves references to its elements valid, so a `PointerState&`
    // held by a running `Move` survives a new finger.
    if (!slot) slot = &pointers.emplace_back();
    slot->id = id;
    slot->down = true;
    slot->state = {};
    PointerState& state = slot->state;
    state.data = {};
    state.data.pointerId = id;
    state.data.position = state.data.pressPosition = position;
    Graphic* hit = RaycastTop(position);
    GameObject* hovered = hit ? &hit->gameObject() : nullptr;
    state.data.hovered = hovered;
    GameObject* press = FindHandler<IPointerDownHandler>(hovered);
    if (!press) press = FindHandler<IPointerClickHandler>(hovered);
    state.press = press;
    // Looked up apart from the press, so a button inside a scrolling list can take the press while
    // the list takes the drag.
    state.drag = FindHandler<IDragHandler>(hovered);
    state.data.eligibleForClick = true;
    state.Refresh();
    if (press) {
        // Handlers get a copy, so what they write into the event does not reach the tracked state.
        PointerEventData copy = state.data;
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(copy); });
    }
}

void EventSystem::Move(PointerState& state, Vector2 position) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    if (state.data.delta == Vector2(0, 0)) return;
    Graphic* hit = RaycastTop(position);
    state.data.hovered = hit ? &hit->gameObject() : nullptr;
    state.Refresh();
    // Distance is measured from the press position, not from the last event: with a threshold of
    // 10, moves of 6 and then 5 pixels the same way start the drag on the second. The first
    // `OnDrag` follows in the same call.
    if (state.drag && !state.data.dragging &&
        glm::length(position - state.data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        state.data.dragging = true;
        PointerEventData begin = state.data;
        Execute<IBeginDragHandler>(state.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        if (state.press && state.press.Get() != state.drag.Get()) {
            // Copied before the press is cleared, so the event still names the pressed object.
            // Clearing it before the call keeps `Release` from sending a second pointer up. An
            // object that takes both press and drag skips this block and can still be clicked.
            PointerEventData up = state.data;
            GameObject* press = state.press.Get();
            state.press = nullptr;
            state.data.eligibleForClick = false;
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
        }
        state.Refresh();
    }
    // If a handler above cancelled this pointer, `Release` has reset the state and no drag is
    // sent.
    if (state.data.dragging && state.drag) {
        PointerEventData drag = state.data;
        Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(drag); });
    }
}

void EventSystem::Release(int id, Vector2 position, bool click) {
    PointerState* down = Find(id);
    if (!down) return;
    // Applies the final movement, which may itself start or continue a drag. Its handlers may
    // release the pointer, hence the second `Find`.
    Move(*down, position);
    down = Find(id);
    if (!down) return;
    // The state is moved out and the slot freed before the events go out, so handlers already see
    // the pointer as up and may press it again.
    PointerState state = std::move(*down);
    *down = {};
    for (PointerSlot& slot : pointers)
        if (&slot.state == down) slot.down = false;

    Graphic* hit = RaycastTop(position);
    state.data.hovered = hit ? &hit->gameObject() : nullptr;
    state.Refresh();
    // Up, click and end of drag share this one copy: a handler that clears `eligibleForClick` in
    // its pointer up prevents the click.
    PointerEventData data = state.data;
    if (GameObject* press = state.press.Get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Searched upwards from what lies under the pointer now, so lifting over another child of the
    // pressed button still clicks it.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.hovered);
    if (click && data.eligibleForClick && clickTarget && clickTarget == state.press.Get())
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging && state.drag)
        Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

} // namespace engine
