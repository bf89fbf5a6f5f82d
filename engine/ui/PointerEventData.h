// What the event system tells a UI handler about one pointer (a finger or the mouse).
// Positions are screen pixels, origin bottom-left, y up.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class GameObject;

enum class PointerPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

struct PointerEventData {
    // The finger id of a touch; the mouse's left button is -1.
    static constexpr int MousePointerId = -1;

    int pointerId = 0;
    Vector2 position{0, 0};
    // Movement since the previous event of this pointer.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    // The object under the pointer when the event was raised, the object that took the press
    // and the one that takes the drag (all may be null).
    GameObject* hovered = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

} // namespace engine
