// One raw input event as devices deliver it and recordings store it.
#pragma once

#include <cstdint>

namespace engine {

enum class TouchAction : uint8_t { Down = 0, Move = 1, Up = 2, Cancel = 3 };
enum class ControllerAxis : uint8_t { LeftX = 0, LeftY = 1 };
enum class ControllerButton : uint8_t { South = 0, East = 1, West = 2, North = 3, Start = 4, Back = 5 };

struct InputEvent {
    enum class Kind : uint8_t { Key, MouseButton, MouseMove, Touch, ControllerAxis, ControllerButton };
    Kind kind = Kind::Key;
    // Key, mouse button (0 left, 1 right, 2 middle), finger id, axis or controller button.
    int code = 0;
    // Key and button: 1 down, 0 up. Touch: a `TouchAction`.
    int action = 0;
    // Positions in screen pixels (origin bottom-left); an axis value in `x` (-1..1, y up).
    float x = 0, y = 0;

    bool operator==(const InputEvent&) const = default;
};

} // namespace engine
