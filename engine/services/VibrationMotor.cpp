#include "engine/services/VibrationMotor.h"

namespace engine {

// A desktop has no vibration motor: its haptics are a game controller's rumble.
bool VibrationMotor::Vibrate(std::span<const int>) { return false; }

} // namespace engine
