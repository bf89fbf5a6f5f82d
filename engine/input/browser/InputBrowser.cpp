// The browser build's side of the input: the page's handlers inject raw events directly (see
// PageInput), so there are no SDL events to read and no SDL game controller to rumble.
#include "engine/input/Input.h"

namespace engine {

int Input::ControllerInstanceId() { return -1; }

void Input::HandleEvent(const SDL_Event&) {}

} // namespace engine
