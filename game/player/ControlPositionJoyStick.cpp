/*
 * Turns touches on an area, or the keyboard axes, into one movement vector. Pointer events arrive
 * here first and are passed by hand to the hosted joystick, whose own events then come back
 * through the subscriptions to the virtual callbacks. SetMainJoyStick does the wiring and can be
 * called again to swap joysticks. Update picks the source and publishes the result through a
 * static event, so listeners need no reference to this component.
 */
#include "game/player/ControlPositionJoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void ControlPositionJoyStick::Awake() {
    JoyStickParent = &engine::RectOf(gameObject());
    SetMainJoyStick(_mJoyStick.Get());
}

void ControlPositionJoyStick::Unsubscribe() {
    if (engine::Joystick* old = _mJoyStick.Get()) {
        old->onPointerUp.Unsubscribe(upToken);
        old->onPointerDown.Unsubscribe(downToken);
        old->onDrag.Unsubscribe(dragToken);
    }
}

void ControlPositionJoyStick::SetMainJoyStick(engine::Joystick* joystick) {
    // Must run before `_mJoyStick` is overwritten, because the tokens belong to the old joystick
    // and are released through that reference.
    Unsubscribe();
    _mJoyStick = joystick;
    eventSystem = engine::EventSystem::current();
    _mCanvas = GetComponentInParentCanvas();
    _mCanvasRect = _mCanvas ? &engine::RectOf(_mCanvas->gameObject()) : nullptr;
    if (_mCanvas) _mCamera = _mCanvas->worldCamera;
    if (!joystick) {
        JoyStickRect = nullptr;
        return;
    }
    JoyStickRect = &engine::RectOf(joystick->gameObject());
    // The callbacks hold a Ref and test it before each call, rather than capturing a bare `this`
    // that could outlive the component.
    engine::Ref<ControlPositionJoyStick> self(this);
    upToken = joystick->onPointerUp.Subscribe([self] {
        if (self) self->OnPointerUpCallback();
    });
    downToken = joystick->onPointerDown.Subscribe([self] {
        if (self) self->OnPointerDownCallback();
    });
    dragToken = joystick->onDrag.Subscribe([self] {
        if (self) self->OnDragCallback();
    });
    // A subclass's Init runs once the rect and subscriptions are in place, but before the joystick
    // sets itself up.
    Init();
    joystick->SetUp();
    ShowByUse();
}

engine::Canvas* ControlPositionJoyStick::GetComponentInParentCanvas() const {
    return gameObject().GetComponentInParent<engine::Canvas>();
}

engine::Vector2 ControlPositionJoyStick::GetAnchorPos(const engine::RectTransform& parent,
                                                      engine::Vector3 screenPos) const {
    // Screen overlays and camera canvases map the same way here: the UI is laid out in pixels.
    return parent.ScreenToLocalPoint({screenPos.x, screenPos.y});
}

void ControlPositionJoyStick::ShowByUse() {
    if (_mJoyStick) _mJoyStick->gameObject().SetActive(!disableWhenNotUse);
}

void ControlPositionJoyStick::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Joystick* joystick = _mJoyStick.Get();
    if (!joystick) return;
    if (JoyStickRect && JoyStickParent) {
        engine::Vector2 local = GetAnchorPos(*JoyStickParent, {eventData.position.x, eventData.position.y, 0});
        // The touch is a point local to this area. It is converted for the joystick's anchors only
        // when this area is the joystick's direct parent; under another parent it is used as it
        // is.
        JoyStickRect->anchoredPosition = JoyStickRect->ParentRect() == JoyStickParent.Get()
                                             ? JoyStickRect->AnchoredPositionForParentPoint(local)
                                             : local;
    }
    // The joystick may be hidden between touches, so it is shown before it receives the press.
    joystick->gameObject().SetActive(true);
    joystick->OnPointerDown(eventData);
}

void ControlPositionJoyStick::OnDrag(engine::PointerEventData& eventData) {
    engine::Joystick* joystick = _mJoyStick.Get();
    if (!joystick) return;
    joystick->OnDrag(eventData);
}

void ControlPositionJoyStick::OnPointerUp(engine::PointerEventData& eventData) {
    if (engine::Joystick* joystick = _mJoyStick.Get()) joystick->OnPointerUp(eventData);
    ShowByUse();
}

// Disabling can interrupt a touch before the finger lifts, so a release with blank event data is
// sent in its place.
void ControlPositionJoyStick::OnDisable() {
    engine::PointerEventData empty;
    if (engine::Joystick* joystick = _mJoyStick.Get()) joystick->OnPointerUp(empty);
    ShowByUse();
}

// The flag is ignored: gaining focus releases the joystick just as losing it does.
void ControlPositionJoyStick::OnApplicationFocus(bool) {
    engine::PointerEventData empty;
    OnPointerUp(empty);
}

void ControlPositionJoyStick::OnApplicationPause(bool) {
    engine::PointerEventData empty;
    OnPointerUp(empty);
}

void ControlPositionJoyStick::Update() {
    using engine::Input;
    engine::Vector2 input{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    float length = glm::length(input);
    input = length < 0.00001f ? engine::Vector2(0, 0) : input / length;
    // The squared length is now either 0 or about 1, so this only asks whether an axis is in use.
    // Axes (1, 1) become (0.71, 0.71) and win; axes (0, 0) fall through to the joystick, whose
    // value keeps its own length.
    if (glm::dot(input, input) < 0.1f) {
        input = {0, 0};
        if (engine::Joystick* joystick = _mJoyStick.Get()) {
            input = joystick->Value();
            if (joystick->snapX) input.x = joystick->SnapFloat(input.x, engine::AxisOptions::Horizontal);
            if (joystick->snapY) input.y = joystick->SnapFloat(input.y, engine::AxisOptions::Vertical);
        }
    }
    OnChangeMoveInput.Invoke(input);
}
