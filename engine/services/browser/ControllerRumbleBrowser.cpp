#include "engine/services/ControllerRumble.h"

namespace engine {

// The browser build reads no game controllers, so none rumbles.
bool ControllerRumble::Play(float, float, int, int) { return false; }

} // namespace engine
