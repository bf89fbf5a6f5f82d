// The state of one on-screen press button, as the input manager holds it.
#pragma once

struct InputData {
    bool IsPressing = false;
    // Each true for exactly one frame: the frame whose input phase saw the finger go up or down.
    bool IsPressUp = false;
    bool IsPressDown = false;
};
