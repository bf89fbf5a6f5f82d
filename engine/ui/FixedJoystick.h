// A joystick that stays where it was laid out.
#pragma once

#include "engine/ui/Joystick.h"

namespace engine {

class FixedJoystick : public Joystick {};

} // namespace engine
