/*
 * Turns the page's touch, mouse, keyboard and gamepad state into the game's injected input. Attach
 * registers the handlers, after which the browser calls them for touches, mouse and keys; each
 * maps its event to game ids, keys or coordinates and passes it to Input. Gamepads are instead
 * read by PollController, which has to be called repeatedly and injects only the differences from
 * its previous call. Finger slots, the last controller reading and the key callback live in one
 * shared PageDevices.
 */
#include "engine/platform/browser/PageInput.h"

#include "engine/input/Input.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {
namespace {
constexpr const char* CanvasId = "#canvas";

// State that outlasts a single event. The handlers are plain functions registered with a null user
// pointer, so they reach it through Devices().
struct PageDevices {
    std::function<void(Key)> onKeyPressed;
    // DOM touch identifiers are unordered; the game sees small ids, reused once a finger lifts.
    std::vector<long> fingers;
    // The controller as last read, so that only changes become events.
    bool padConnected = false;
    // Indexed by the numeric value of ControllerAxis, as padButtons is by ControllerButton.
    std::array<float, 2> padStick{};
    std::array<bool, 6> padButtons{};
};

PageDevices& Devices() {
    static PageDevices devices;
    return devices;
}

// A point on the canvas in CSS pixels, in drawing pixels from the bottom-left corner.
Vector2 CanvasPoint(double cssX, double cssY) {
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(CanvasId, &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(CanvasId, &width, &height);
    // Scales by the canvas's real buffer size, so it holds whatever the pixel ratio. With a 360 x
    // 640 CSS canvas and a 720 x 1280 buffer, the CSS point (90, 160) becomes (180, 1280 - 320) =
    // (180, 960). A canvas with no CSS size scales by 1 rather than dividing by zero.
    const double sx = cssWidth > 0 ? width / cssWidth : 1.0;
    const double sy = cssHeight > 0 ? height / cssHeight : 1.0;
    return {static_cast<float>(cssX * sx), static_cast<float>(height - cssY * sy)};
}

// Returns the index in `fingers` that holds this identifier, which is the game's finger id. With
// `claim`, an unknown identifier takes the first free slot (-1) or a new one at the end; without
// it the result is -1. If touches 7 and 9 hold slots 0 and 1 and 7 lifts, a new touch 12 gets 0
// while 9 keeps 1.
int FingerSlot(long identifier, bool claim) {
    std::vector<long>& fingers = Devices().fingers;
    auto it = std::find(fingers.begin(), fingers.end(), identifier);
    if (it != fingers.end()) return static_cast<int>(it - fingers.begin());
    if (!claim) return -1;
    auto freeSlot = std::find(fingers.begin(), fingers.end(), -1L);
    if (freeSlot != fingers.end()) {
        *freeSlot = identifier;
        return static_cast<int>(freeSlot - fingers.begin());
    }
    fingers.push_back(identifier);
    return static_cast<int>(fingers.size() - 1);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The event also lists fingers that did not change; injecting those would repeat input for
        // them.
        if (!t.isChanged) continue;
        const Vector2 position = CanvasPoint(t.targetX, t.targetY);
        const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
        const int id = FingerSlot(t.identifier, down);
        // Only a touch start claims a slot, so a move or end of a finger that was never seen going
        // down is dropped.
        if (id < 0) continue;
        if (down) {
            Input::InjectTouch(id, TouchAction::Down, position);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            Input::InjectTouch(id, TouchAction::Move, position);
        } else {
            Input::InjectTouch(id, type == EMSCRIPTEN_EVENT_TOUCHEND ? TouchAction::Up : TouchAction::Cancel, position);
            // The slot is marked free, not erased: erasing would shift the ids of fingers still on
            // the screen.
            Devices().fingers[static_cast<size_t>(id)] = -1;
        }
    }
    // Taken: the page neither scrolls nor makes mouse copies of the touches.
    return EM_TRUE;
}

// The DOM counts buttons left, middle, right; the game left, right, middle.
int MouseButton(unsigned short domButton) {
    switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
    }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    // The position goes in before the button, so a click is preceded by the place it happened.
    Input::InjectMouseMove(CanvasPoint(event->targetX, event->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const int button = MouseButton(event->button);
    if (button >= 0) Input::InjectMouseButton(button, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    return EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    const Key key = PageInput::KeyFromCode(event->code);
    if (key == Key::None) return EM_FALSE;
    // Auto-repeat is not injected, so a held key counts as one press, but it is still consumed or
    // the page would scroll while space is held.
    if (event->repeat) return EM_TRUE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    Input::InjectKey(key, down);
    if (down && Devices().onKeyPressed) Devices().onKeyPressed(key);
    // A game key does not scroll the page (space, arrows).
    return EM_TRUE;
}
} // namespace

// Matches the DOM `code`, which names the physical key and not the character it types, so bindings
// keep their place on other keyboard layouts. The arithmetic relies on Key listing A to Z, Alpha0
// to Alpha9 and F1 to F12 consecutively. A null or unknown code gives Key::None.
Key PageInput::KeyFromCode(const char* code) {
    const std::string_view c(code ? code : "");
    if (c.size() == 4 && c.starts_with("Key") && c[3] >= 'A' && c[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (c[3] - 'A'));
    if (c.size() == 6 && c.starts_with("Digit") && c[5] >= '0' && c[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c[5] - '0'));
    if (c.size() >= 2 && c.size() <= 3 && c[0] == 'F') {
        // "F5" gives 5 and "F12" gives 1 * 10 + 2 = 12; "F13" gives 13, which is out of range and
        // yields None.
        const int n = c.size() == 2 ? c[1] - '0' : (c[1] - '0') * 10 + (c[2] - '0');
        if (n >= 1 && n <= 12 && c[1] != '0') return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
        return Key::None;
    }
    static constexpr struct {
        std::string_view code;
        Key key;
    } named[] = {
        {"Space", Key::Space},           {"Enter", Key::Return},         {"NumpadEnter", Key::Return},
        {"Escape", Key::Escape},         {"Backspace", Key::Backspace},  {"Tab", Key::Tab},
        {"ShiftLeft", Key::LeftShift},   {"ShiftRight", Key::RightShift}, {"ControlLeft", Key::LeftControl},
        {"ControlRight", Key::RightControl}, {"AltLeft", Key::LeftAlt},  {"AltRight", Key::RightAlt},
        {"ArrowUp", Key::UpArrow},       {"ArrowDown", Key::DownArrow},  {"ArrowLeft", Key::LeftArrow},
        {"ArrowRight", Key::RightArrow},
    };
    for (const auto& n : named)
        if (n.code == c) return n.key;
    return Key::None;
}

void PageInput::PollController() {
    PageDevices& d = Devices();
    EmscriptenGamepadEvent pad{};
    bool connected = false;
    // The browser's gamepad state has to be sampled before the count and status calls can read it.
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        // Stops at the first connected pad with the standard mapping, leaving its reading in
        // `pad`. Other mappings are passed over because the axis and button numbers below hold
        // only for the standard one.
        for (int i = 0; i < count && !connected; ++i)
            connected = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
                        std::strcmp(pad.mapping, "standard") == 0;
    }
    // The connection change is injected ahead of the axis and button changes from the same poll.
    if (connected != d.padConnected) {
        d.padConnected = connected;
        Input::InjectControllerConnected(connected);
    }
    // A controller that goes away lets go of everything it held.
    std::array<float, 2> stick{};
    std::array<bool, 6> buttons{};
    if (connected) {
        // The standard layout's left stick is axes 0 and 1, y growing downward; the game's "Vertical"
        // grows upward.
        if (pad.numAxes >= 2) stick = {std::clamp(float(pad.axis[0]), -1.0f, 1.0f), std::clamp(-float(pad.axis[1]), -1.0f, 1.0f)};
        // Buttons 0-3 are south, east, west, north; 8 is back (select) and 9 is start.
        constexpr int Standard[6] = {0, 1, 2, 3, 9, 8};
        for (int b = 0; b < 6; ++b) buttons[b] = Standard[b] < pad.numButtons && pad.digitalButton[Standard[b]];
    }
    // Without a controller both arrays are zero, so anything still held differs from the stored
    // state and is released here. A resting axis negated to -0.0 compares equal to 0.0 and sends
    // nothing.
    for (int a = 0; a < 2; ++a)
        if (stick[a] != d.padStick[a]) Input::InjectControllerAxis(static_cast<ControllerAxis>(a), stick[a]);
    for (int b = 0; b < 6; ++b)
        if (buttons[b] != d.padButtons[b]) Input::InjectControllerButton(static_cast<ControllerButton>(b), buttons[b]);
    d.padStick = stick;
    d.padButtons = buttons;
}

// `onKeyPressed` may be empty; otherwise it runs once per press of a known key, after the key has
// been injected. Calling this again replaces the earlier callback.
void PageInput::Attach(std::function<void(Key)> onKeyPressed) {
    Devices().onKeyPressed = std::move(onKeyPressed);
    emscripten_set_touchstart_callback(CanvasId, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(CanvasId, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(CanvasId, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(CanvasId, nullptr, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(CanvasId, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(CanvasId, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(CanvasId, nullptr, EM_TRUE, OnMouse);
    // Keys are listened for on the window because a canvas receives key events only while it has
    // focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
}

} // namespace engine
