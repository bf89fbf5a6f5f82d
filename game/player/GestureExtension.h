// Look-ups over the engine's list of touches.
#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Math.h"

class GestureExtension {
public:
    // The current touch of that finger, searching from the first; an all-zero touch when none.
    static engine::Touch GetTouchByFingerID(int id);
    // Screen position of the first touch (z 0).
    static engine::Vector3 TouchPosition();
    // Whether any current touch lies over a UI graphic that takes touches.
    static bool IsPointerOverUIObject();
};
