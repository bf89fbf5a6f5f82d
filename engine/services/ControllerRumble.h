// One pulse of a game controller's rumble motors: SDL's controller on the desktop; none in the
// browser build, whose controllers are only read.
#pragma once

namespace engine {

class ControllerRumble {
public:
    // Motor strengths 0..1 for `milliseconds`; a negative `controllerID` means the one in use.
    // False when there is no controller that rumbles.
    static bool Play(float low, float high, int milliseconds, int controllerID);
};

} // namespace engine
