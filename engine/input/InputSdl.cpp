// The SDL side of the input: turns polled SDL events into raw input events.
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Controller and touch state kept between events. One controller is open at a time, and its
// instance id filters the axis, button and removal events. A finger's index in `fingers` is the id
// the game sees, and -1 marks a slot whose finger has lifted.
struct SdlDevices {
    bool controllerSubsystem = false;
    SDL_GameController* controller = nullptr;
    SDL_JoystickID controllerId = -1;
    // SDL finger ids are large and unordered; the game sees small ids, reused once a finger lifts.
    std::vector<SDL_FingerID> fingers;
};

// Built on the first call and then shared by HandleEvent and the controller functions.
SdlDevices& Devices() {
    static SdlDevices devices;
    return devices;
}

// Letters, digits and function keys map by their offset from the start of the run, so Key must
// keep those runs contiguous and in order: SDLK_c becomes Key::A + 2. Anything unlisted gives
// Key::None, which HandleEvent drops.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    default: return Key::None;
    }
}

// The window's size in drawable pixels, and how many pixels one window point spans (HiDPI).
struct WindowScale {
    float width = 0, height = 0, pixelsPerPoint = 1;
};

// Returns false, leaving `out` untouched, when no window is found or its height is not positive.
bool WindowSize(Uint32 windowId, WindowScale& out) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // If the id matches no window, the one under the mouse stands in.
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return false;
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(window, &pixels, &pixelsHigh);
    // With no drawable size, points count as pixels and the scale becomes 1.
    if (pixels <= 0 || pixelsHigh <= 0) {
        pixels = points;
        pixelsHigh = pointsHigh;
    }
    if (pointsHigh <= 0) return false;
    // The scale comes from the heights and serves both axes: 1200 pixels over 600 points gives 2.
    out = {float(pixels), float(pixelsHigh), float(pixelsHigh) / float(pointsHigh)};
    return true;
}

// SDL numbers the middle button before the right one and the game does the reverse, so no fixed
// offset would do. -1 makes HandleEvent ignore the button.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// Opens the first joystick that SDL knows as a game controller and that opens successfully. The
// state is reported even when none is found, so the game also hears of a failed search.
void OpenFirstController() {
    SdlDevices& d = Devices();
    for (int i = 0; i < SDL_NumJoysticks() && !d.controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        d.controller = SDL_GameControllerOpen(i);
        // The index `i` can change as devices come and go; later events carry the instance id, so
        // that is what is kept.
        if (d.controller) d.controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(d.controller));
    }
    Input::InjectControllerConnected(d.controller != nullptr);
}

void CloseController() {
    SdlDevices& d = Devices();
    // Clearing the handle lets OpenFirstController search again, and clearing the id stops late
    // events of the closed device from matching.
    if (d.controller) SDL_GameControllerClose(d.controller);
    d.controller = nullptr;
    d.controllerId = -1;
    // Whatever was held on it lets go.
    Input::InjectControllerAxis(ControllerAxis::LeftX, 0);
    Input::InjectControllerAxis(ControllerAxis::LeftY, 0);
    for (int b = 0; b < 6; ++b) Input::InjectControllerButton(static_cast<ControllerButton>(b), false);
    Input::InjectControllerConnected(false);
}

// Returns an int so that -1 can stand for a button the game does not use; HandleEvent checks for
// it before casting back.
int ControllerButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(ControllerButton::South);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(ControllerButton::East);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(ControllerButton::West);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(ControllerButton::North);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(ControllerButton::Start);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(ControllerButton::Back);
    default: return -1;
    }
}

} // namespace

int Input::ControllerInstanceId() { return Devices().controllerId; }

// Translates one event into Inject calls. Positions leave here in drawable pixels with y up, while
// SDL counts y from the top.
void Input::HandleEvent(const SDL_Event& event) {
    SdlDevices& d = Devices();
    if (!d.controllerSubsystem) {
        // Controllers already plugged in announce themselves once the subsystem is up.
        d.controllerSubsystem = true;
        // Attempted once, and skipped if the subsystem is already running.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key keeps sending key-down events; only the first is a press.
        if (event.key.repeat) return;
        const Key key = KeyFromSdl(event.key.keysym.sym);
        if (key != Key::None) InjectKey(key, event.type == SDL_KEYDOWN);
        return;
    }
    case SDL_MOUSEMOTION: {
        WindowScale w;
        if (event.motion.which == SDL_TOUCH_MOUSEID || !WindowSize(event.motion.windowID, w)) return;
        // In a window 600 points high at scale 2, a y of 100 becomes 1200 - 200 = 1000.
        InjectMouseMove({float(event.motion.x) * w.pixelsPerPoint, w.height - float(event.motion.y) * w.pixelsPerPoint});
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as touches; SDL's mouse copies of them would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        WindowScale w;
        // The pointer moves first, so the press lands where the click happened even if no motion
        // event came before it.
        if (WindowSize(event.button.windowID, w))
            InjectMouseMove({float(event.button.x) * w.pixelsPerPoint, w.height - float(event.button.y) * w.pixelsPerPoint});
        const int button = MouseButton(event.button.button);
        if (button >= 0) InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        WindowScale w;
        if (!WindowSize(event.tfinger.windowID, w)) return;
        // Finger coordinates run from 0 to 1 across the window, so they scale by its pixel size: y
        // 0.25 in a height of 1200 becomes 900.
        const Vector2 position{event.tfinger.x * w.width, (1.0f - event.tfinger.y) * w.height};
        auto it = std::find(d.fingers.begin(), d.fingers.end(), event.tfinger.fingerId);
        int id = static_cast<int>(it - d.fingers.begin());
        if (event.type == SDL_FINGERDOWN) {
            if (it == d.fingers.end()) {
                // Takes the lowest free slot: with {7, -1, 9}, finger 12 gets id 1. With none
                // free, the id is the old size, which is the index push_back then fills.
                auto freeSlot = std::find(d.fingers.begin(), d.fingers.end(), SDL_FingerID(-1));
                id = static_cast<int>(freeSlot - d.fingers.begin());
                if (freeSlot == d.fingers.end()) d.fingers.push_back(event.tfinger.fingerId);
                else *freeSlot = event.tfinger.fingerId;
            }
            InjectTouch(id, TouchAction::Down, position);
        } else if (it != d.fingers.end()) {
            InjectTouch(id, event.type == SDL_FINGERUP ? TouchAction::Up : TouchAction::Move, position);
            // The slot is marked free, not erased, because erasing would shift the ids of later
            // fingers still down.
            if (event.type == SDL_FINGERUP) *it = -1;
        }
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        if (!d.controller) OpenFirstController();
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        // The old controller must be closed first, since OpenFirstController does not search while
        // one is held.
        if (event.cdevice.which == d.controllerId) {
            CloseController();
            OpenFirstController();
        }
        return;
    case SDL_CONTROLLERAXISMOTION: {
        if (event.caxis.which != d.controllerId) return;
        // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and needs
        // the clamp.
        const float value = std::clamp(float(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) InjectControllerAxis(ControllerAxis::LeftX, value);
        // SDL's stick y grows downward; the game's "Vertical" grows upward.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) InjectControllerAxis(ControllerAxis::LeftY, -value);
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (event.cbutton.which != d.controllerId) return;
        const int button = ControllerButtonFromSdl(event.cbutton.button);
        if (button >= 0)
            InjectControllerButton(static_cast<ControllerButton>(button), event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    default:
        return;
    }
}

} // namespace engine
