// The player's options for reading and holding the game, saved: the shown language (the
// device's until one is chosen), a left-handed layout of the play controls, their size in three
// steps, reduced motion (no camera shakes or field-of-view kicks) and larger text. `Apply` hands
// them to the engine at start; each setter saves, applies at once and raises `OnChange`.
#pragma once

#include "engine/core/Event.h"

#include <string>

enum class ControlSize { Small = 0, Medium = 1, Large = 2 };

class PlayerOptions {
public:
    // How much larger text is with the larger-text option.
    static constexpr float LargerTextScale = 1.2f;

    static inline engine::Event<> OnChange;

    // The chosen language's code; empty while the device's language is followed.
    static std::string ChosenLanguage();
    static void SetLanguage(const std::string& code);
    // The language shown now: the chosen one, else the shipped one nearest the device's.
    static std::string ShownLanguage();
    static bool LeftHanded();
    static void SetLeftHanded(bool value);
    static ControlSize Controls();
    static void SetControls(ControlSize value);
    // How much the play controls are scaled for a size.
    static float ControlScale(ControlSize size);
    static bool ReducedMotion();
    static void SetReducedMotion(bool value);
    static bool LargerText();
    static void SetLargerText(bool value);

    // Hands every saved option to the engine (language, text size, motion).
    static void Apply();
};
