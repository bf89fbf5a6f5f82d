// Where the desktop platform hands every SDL event it receives, before the frame that follows.
// Modules that read devices (input, audio) register a listener here instead of polling SDL
// themselves, so only one place drains the event queue.
#pragma once

#include <functional>

union SDL_Event;

namespace engine {

class PlatformEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // Listeners are called in the order they were added; the id removes one again. They stay
    // across engine resets: they belong to modules, not to the scene.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Dispatch(const SDL_Event& event);
};

} // namespace engine
