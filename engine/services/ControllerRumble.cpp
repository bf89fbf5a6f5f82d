/*
 * Finds the SDL controller for a player index, or for the one in use when the index is negative,
 * and sends it one rumble.
 */
#include "engine/services/ControllerRumble.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {
namespace {
SDL_GameController* Controller(int controllerID) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
    if (controllerID >= 0) return SDL_GameControllerFromPlayerIndex(controllerID);
    const int instance = Input::ControllerInstanceId();
    return instance >= 0 ? SDL_GameControllerFromInstanceID(instance) : nullptr;
}
} // namespace

bool ControllerRumble::Play(float low, float high, int milliseconds, int controllerID) {
    SDL_GameController* controller = Controller(controllerID);
    if (!controller) return false;
    // Strengths must lie in 0..1 to fit 16 bits: 0.5 becomes 32767. SDL returns 0 on success.
    return SDL_GameControllerRumble(controller, Uint16(low * 0xFFFF), Uint16(high * 0xFFFF), Uint32(milliseconds)) == 0;
}

} // namespace engine
