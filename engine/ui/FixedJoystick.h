// A joystick that stays where it was laid out.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps all of Joystick's press, drag and release behaviour unchanged and only describes the
// inherited settings as named fields, declaring a range of 0 to 100 for handleRange and 0 to 1 for
// deadZone.
class FixedJoystick : public Joystick {
public:
    static void Describe(FieldList& f) {
        f.field("handleRange", &FixedJoystick::handleRange).Range(0, 100)
            .field("deadZone", &FixedJoystick::deadZone).Range(0, 1)
            .field("axisOptions", &FixedJoystick::axisOptions)
            .field("snapX", &FixedJoystick::snapX)
            .field("snapY", &FixedJoystick::snapY)
            .field("background", &FixedJoystick::background)
            .field("handle", &FixedJoystick::handle);
    }
};
ENGINE_SERIALIZABLE(FixedJoystick);

} // namespace engine
