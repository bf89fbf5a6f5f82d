// Turns pointers (every finger and the mouse) into pointer down, up, click and drag events on
// the top-most graphic that catches touches. Each pointer is tracked on its own by its id, so
// several fingers can hold several controls at once.
//
// Pointer input arrives through `SendPointer` (tests, replays, the platform) and from the
// engine's touches and mouse; it is applied at the start of the next frame, before any Update.
// A press goes to the first object from the touched graphic upwards that takes pointer down
// (or, failing that, clicks); a click is sent when the pointer is lifted over the same clickable
// object it pressed. A drag starts once the pointer has moved `pixelDragThreshold` pixels from
// where it went down; an object that took the press but not the drag then gets its pointer up
// and no click.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

#include <deque>
#include <vector>

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("pixelDragThreshold", &EventSystem::pixelDragThreshold).Range(0, 10000);
    }

    static EventSystem* current();

    int pixelDragThreshold = 10;

    // Queued for the start of the next frame.
    static void SendPointer(int pointerId, Vector2 screenPosition, PointerPhase phase);
    // Applies one pointer event now.
    void ProcessPointer(int pointerId, Vector2 screenPosition, PointerPhase phase);
    // Lifts every pointer without clicks (focus loss, say).
    void CancelAllPointers();

    // The top-most graphic that takes touches at a screen point, or null.
    static Graphic* RaycastTop(Vector2 screenPoint);
    // Whether the pointer with this id is down over a graphic that takes touches.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::MousePointerId) const;
    // The state of a pointer that is down, or null.
    const PointerEventData* Pointer(int pointerId) const;

    // The first object from `start` upwards with an active component of handler type H.
    template <class H>
    static GameObject* FindHandler(GameObject* start);
    // Calls `call(handler)` on every active H component of `target`; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        void Refresh() {
            data.pointerPress = press.Get();
            data.pointerDrag = drag.Get();
        }
    };
    // A pointer that is down; a lifted one's slot waits for the next finger.
    struct PointerSlot {
        int id = 0;
        bool down = false;
        PointerState state;
    };
    // The handlers to call (a handler may raise events of its own), kept between events so that
    // a drag allocates nothing.
    static inline NestedScratch<Ref<Component>> handlerScratch;

    void Down(int id, Vector2 position);
    void Move(PointerState& state, Vector2 position);
    void Release(int id, Vector2 position, bool click);
    PointerState* Find(int id);
    const PointerState* Find(int id) const;

    // Slots are reused, never removed, so that a state stays where it is while its events run.
    std::deque<PointerSlot> pointers;
};
ENGINE_SERIALIZABLE(EventSystem);

template <class H>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent())
        for (auto& c : t->gameObject().Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* target, F&& call) {
    if (!target) return false;
    auto handlers = handlerScratch.Take();
    for (auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) handlers->emplace_back(c.get());
    for (auto& ref : *handlers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    return !handlers->empty();
}

} // namespace engine
