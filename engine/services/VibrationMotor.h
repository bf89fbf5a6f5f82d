// The device's own vibration motor, which a phone has and a desktop has not. In the browser build
// it is the page's navigator.vibrate (Android's browsers have it; others have not, and then
// nothing happens).
#pragma once

#include <span>

namespace engine {

class VibrationMotor {
public:
    // Runs the motor by `pattern`: milliseconds on, off, on... False when there is no motor.
    static bool Vibrate(std::span<const int> pattern);
};

} // namespace engine
