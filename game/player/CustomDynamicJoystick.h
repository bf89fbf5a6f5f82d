// A movement joystick that appears where the thumb touches down and is dragged along once the
// thumb gets further than `moveThreshold` radii from its centre.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

class CustomDynamicJoystick : public engine::Joystick {
public:
    static void Describe(engine::FieldList& f) {
        f.field("handleRange", &CustomDynamicJoystick::handleRange).Range(0, 100).field("deadZone", &CustomDynamicJoystick::deadZone).Range(0, 1).field("axisOptions", &CustomDynamicJoystick::axisOptions).field("snapX", &CustomDynamicJoystick::snapX).field("snapY", &CustomDynamicJoystick::snapY).field("background", &CustomDynamicJoystick::background).field("handle", &CustomDynamicJoystick::handle).field("moveThreshold", &CustomDynamicJoystick::moveThreshold).Range(0, 1000);
    }

    float moveThreshold = 1;

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void SetUp() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     engine::Component* camera) override;
};
ENGINE_SERIALIZABLE(CustomDynamicJoystick);
