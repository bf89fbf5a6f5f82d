// The page's input devices in the browser build: touches and the mouse on the canvas, the
// keyboard on the window, and the first game controller. Each DOM event becomes the input's raw
// event at once (positions in the canvas's drawing pixels, origin bottom-left), as the desktop's
// SDL events do; the browser has no controller events, so the controller is read once a frame.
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
    // Reads the first controller with the standard layout and turns what changed into raw events.
    static void PollController();
};

} // namespace engine
