// The game-wide pause count that pause screens, the settings screen and the click tutorial
// share: raising it freezes the game (time scale 0); lowering it to 0 or below lets it run again
// at normal speed (time scale 1), whatever the speed was before.
#pragma once

namespace KeloExtension::GUI {

class SharedPauseCounter {
public:
    static int numPaused() { return count; }
    static void Raise();
    static void Lower();

private:
    static inline int count = 0;
    friend struct SharedPauseCounterReset;
};

} // namespace KeloExtension::GUI
