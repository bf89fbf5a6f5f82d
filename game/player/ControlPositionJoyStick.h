// The touch area of the movement joystick: places the hosted joystick where the thumb touches
// down, forwards the drag, and publishes the movement vector every frame (the keyboard's arrow
// and WASD keys take over at full length while held).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

class ControlPositionJoyStick : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IDragHandler {
public:
    static void Describe(engine::FieldList& f) {
        f.field("_mJoyStick", &ControlPositionJoyStick::_mJoyStick).field("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse);
    }

    // Before the player turns the vector into walking.
    static constexpr int ExecutionOrder = -100;

    engine::Ref<engine::Joystick> _mJoyStick;
    bool disableWhenNotUse = false;
    engine::Ref<engine::RectTransform> JoyStickParent;
    engine::Ref<engine::RectTransform> JoyStickRect;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::Canvas> _mCanvas;
    engine::Ref<engine::RectTransform> _mCanvasRect;
    // The camera of a camera-space canvas; screen overlays need none.
    engine::Ref<engine::Component> _mCamera;
    engine::Ref<engine::RectTransform> rect;

    static inline engine::Event<engine::Vector2> OnChangeMoveInput;

    void SetMainJoyStick(engine::Joystick* joystick);
    // A screen point as a local point of `parent`, relative to its pivot.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& parent, engine::Vector3 screenPos) const;

    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowByUse();
    void Unsubscribe();
    engine::Canvas* GetComponentInParentCanvas() const;
    engine::EventToken upToken, downToken, dragToken;
};
ENGINE_SERIALIZABLE(ControlPositionJoyStick);
