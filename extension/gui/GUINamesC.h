// The screen names the framework knows by constant; the game opens its screens by class name.
#pragma once

struct GUINamesC {
    static constexpr const char* SelectDifficult = "SelectDifficultGUI";
    static constexpr const char* Win = "WinGUI";
    static constexpr const char* Play = "PlayGUI";
    static constexpr const char* Pause = "PauseGUI";
    static constexpr const char* Lose = "LoseGUI";
    static constexpr const char* Revive = "ReviveGUI";
    static constexpr const char* Loading = "LoadingGUI";
};
