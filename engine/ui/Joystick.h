// An on-screen stick: a background circle and a handle that follows the finger within
// `handleRange` radii. Its value is a 2D vector with each axis in -1..1: zero inside the dead
// zone, the unit direction once the finger is beyond the background's edge.
// Variants override `SetUp` and `HandleInput`; a host listens to the three notifications.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

#include <array>
#include <utility>

namespace engine {

class Canvas;
class RectTransform;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

inline auto EnumNames(AxisOptions) {
    using E = AxisOptions;
    return std::array<std::pair<const char*, E>, 3>{{{"Both", E::Both}, {"Horizontal", E::Horizontal}, {"Vertical", E::Vertical}}};
}

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    // Raised at the end of a pointer down, at the start of every drag and of a pointer up.
    Event<> onPointerDown;
    Event<> onDrag;
    Event<> onPointerUp;

    Vector2 Value() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    // Prepares the control: positive range and dead zone, its canvas, centred pivots and anchors
    // of background and handle, the handle at the centre.
    virtual void SetUp();
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // Snaps one axis of the value to -1, 0 or 1 (eight directions with both axes).
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // The anchored position that puts the background's centre on a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;

    void Start() override;

protected:
    // `radius` is the background's radius in canvas units; `camera` is empty for an overlay.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Component* camera);

    Canvas* canvas = nullptr;
    Vector2 input{0, 0};

private:
    bool setUpDone = false;
};

} // namespace engine
