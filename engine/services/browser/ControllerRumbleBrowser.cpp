#include "engine/services/ControllerRumble.h"

namespace engine {

// The browser build only reads game controllers: none rumbles.
bool ControllerRumble::Play(float, float, int, int) { return false; }

} // namespace engine
