/*
 * Converts pointer positions into a stick value and a handle offset. A press runs the drag path,
 * which measures the finger's distance from the background's pivot in radii, lets HandleInput
 * adjust the stored input, then places the handle from it. SetUp centres the pivots this
 * measurement relies on.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Joystick::Start() {
    // SetUp may already have been called by hand; running it again would recentre the handle.
    if (!setUpDone) SetUp();
}

void Joystick::SetUp() {
    setUpDone = true;
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    canvas = RectOf(gameObject()).RootCanvas();
    const Vector2 centre{0.5f, 0.5f};
    if (RectTransform* bg = background.Get()) {
        bg->pivot = centre;
    }
    if (RectTransform* h = handle.Get()) {
        h->anchorMin = h->anchorMax = h->pivot = centre;
        h->anchoredPosition = {0, 0};
    }
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A press moves the stick at once, so onDrag is raised before onPointerDown.
    OnDrag(eventData);
    onPointerDown.Invoke();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    onDrag.Invoke();
    RectTransform* bg = background.Get();
    if (!bg) return;
    Vector2 radius = bg->Size() * 0.5f;
    Vector2 scale = bg->ScreenScale();
    // Size is in canvas units and the event in pixels. A 200 unit background at scale 2 has a 200
    // pixel radius, so a touch 100 pixels to the right gives 0.5.
    Vector2 pixels = radius * scale;
    if (pixels.x <= 0 || pixels.y <= 0) return;
    Vector2 raw = (eventData.position - bg->PivotScreenPosition()) / pixels;
    // Dropped before the length is taken, so movement on a locked axis cannot overcome the dead
    // zone.
    if (axisOptions == AxisOptions::Horizontal) raw.y = 0;
    if (axisOptions == AxisOptions::Vertical) raw.x = 0;
    float magnitude = glm::length(raw);
    Vector2 normalised = magnitude > 1e-6f ? raw / magnitude : Vector2(0, 0);
    // Must precede HandleInput, which writes input only to zero or shorten it.
    input = raw;
    HandleInput(magnitude, normalised, radius, nullptr);
    if (RectTransform* h = handle.Get()) h->anchoredPosition = input * radius * handleRange;
}

void Joystick::OnPointerUp(PointerEventData&) {
    onPointerUp.Invoke();
    input = {0, 0};
    if (RectTransform* h = handle.Get()) h->anchoredPosition = {0, 0};
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2, Component*) {
    // A magnitude equal to the dead zone still reads zero.
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {0, 0};
    }
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // The angle of the whole value from straight up picks one of eight directions.
    float length = glm::length(input);
    if (length <= 0) return 0;
    float angle = std::acos(math::Clamp(input.y / length, -1, 1)) * math::Rad2Deg;
    // For (0.3, 0.9) the angle is about 18 degrees, so horizontal snaps to 0 and vertical to 1.
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : sign;
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0 : sign;
    return value;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    RectTransform* bg = background.Get();
    if (!bg) return {0, 0};
    RectTransform* parent = bg->ParentRect();
    if (!parent) return screenPoint;
    return bg->AnchoredPositionForParentPoint(parent->ScreenToLocalPoint(screenPoint));
}

} // namespace engine
