/*
 * Turns drags into moves of the content's anchored position and converts between that position and
 * a 0..1 scroll position. Positions are compared as screen rects in pixels, then divided by the
 * parent's scale, because anchored positions are in the parent's units. A drag moves the content,
 * clamps it, then raises the event, so listeners see the corrected position.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::Awake() { RectOf(gameObject()); }

RectTransform& ScrollRect::View() const { return viewport ? *viewport : RectOf(gameObject()); }

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging = true; }

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 scale = c->ParentRect() ? c->ParentRect()->ScreenScale() : Vector2(1, 1);
    // The floor of 1e-6 keeps a parent scaled to zero from causing a division by zero.
    Vector2 delta = eventData.delta / glm::max(scale, Vector2(1e-6f, 1e-6f));
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->anchoredPosition += delta;
    ClampContent();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ClampContent() {
    RectTransform* c = content.Get();
    if (!c || movementType != MovementType::Clamped) return;
    UIRect view = View().ScreenRect();
    UIRect box = c->ScreenRect();
    Vector2 scale = c->ParentRect() ? c->ParentRect()->ScreenScale() : Vector2(1, 1);
    Vector2 shift{0, 0};
    // Each axis is corrected on its own. With a view of 0..100 and content at 20..320, the low
    // edge has come inside the view, so the shift is -20.
    for (int axis = 0; axis < 2; ++axis) {
        float lo = box.min[axis], hi = box.min[axis] + box.size[axis];
        float vlo = view.min[axis], vhi = view.min[axis] + view.size[axis];
        if (box.size[axis] <= view.size[axis]) {
            // Too small to scroll: left edge on the left, top edge on the top.
            shift[axis] = axis == 0 ? vlo - lo : vhi - hi;
        } else if (lo > vlo) {
            shift[axis] = vlo - lo;
        } else if (hi < vhi) {
            shift[axis] = vhi - hi;
        }
    }
    c->anchoredPosition += shift / glm::max(scale, Vector2(1e-6f, 1e-6f));
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.Get();
    if (!c) return {0, 0};
    UIRect view = View().ScreenRect();
    UIRect box = c->ScreenRect();
    Vector2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float room = box.size[axis] - view.size[axis];
        // Content that fits the view has no room to scroll and reports 0. With a view of 0..100
        // and content at -50..250, room is 200 and the result is 50 / 200 = 0.25.
        out[axis] = room > 0 ? math::Clamp01((view.min[axis] - box.min[axis]) / room) : 0;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    UIRect view = View().ScreenRect();
    UIRect box = c->ScreenRect();
    Vector2 scale = c->ParentRect() ? c->ParentRect()->ScreenScale() : Vector2(1, 1);
    for (int axis = 0; axis < 2; ++axis) {
        float room = box.size[axis] - view.size[axis];
        if (room <= 0) continue;
        // The inverse of normalizedPosition: a position of 0.25 with 200 pixels of room puts the
        // content's low edge 50 pixels below the view's.
        float wantMin = view.min[axis] - math::Clamp01(position[axis]) * room;
        c->anchoredPosition[axis] += (wantMin - box.min[axis]) / std::max(scale[axis], 1e-6f);
    }
    onValueChanged.Invoke(normalizedPosition());
}

} // namespace engine
