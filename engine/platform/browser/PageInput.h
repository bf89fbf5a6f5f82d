// The page's input devices in the browser build: touches and the mouse on the canvas, the
// keyboard on the window. Each DOM event becomes the input's raw event at once (positions in the
// canvas's drawing pixels, origin bottom-left), as the desktop's SDL events do.
#pragma once

#include "engine/input/Key.h"

#include <functional>

namespace engine {

class PageInput {
public:
    // Registers the page's handlers; `onKeyPressed` also sees every key going down (not repeats).
    static void Attach(std::function<void(Key)> onKeyPressed);
    // The DOM's KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp") as the game's key; None for others.
    static Key KeyFromCode(const char* code);
};

} // namespace engine
