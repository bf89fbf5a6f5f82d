// Whether the development keyboard chords answer (R and G on the wallet, F+1 time, C+1/C+2 the
// view, V and B vehicles, skies and boosters): in a debug build, with --cheats on the command
// line, or while the ad manager's cheat mode is on; never for a player of the release game, who
// may well be walking with WASD.
#pragma once

class DevelopmentKeys {
public:
    static bool Enabled();
    // The command line's --cheats; cleared by the engine reset.
    static void SetAllowed(bool allowed);
};
