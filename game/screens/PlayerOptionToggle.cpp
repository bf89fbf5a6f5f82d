/*
 * Ties the switch to one saved option: `option` picks which PlayerOptions value is read at the
 * start and which is written on a toggle. Both methods must map each option alike, or a switch
 * would show one setting and save another.
 */
#include "game/screens/PlayerOptionToggle.h"

#include "game/data/PlayerOptions.h"

bool PlayerOptionToggle::StartState() const {
    switch (option) {
    case PlayerOption::ReducedMotion: return PlayerOptions::ReducedMotion();
    case PlayerOption::LargerText: return PlayerOptions::LargerText();
    // LeftHanded lands here, as does a value outside the enum.
    default: return PlayerOptions::LeftHanded();
    }
}

void PlayerOptionToggle::OnToggle(bool value) {
    switch (option) {
    case PlayerOption::ReducedMotion: PlayerOptions::SetReducedMotion(value); break;
    case PlayerOption::LargerText: PlayerOptions::SetLargerText(value); break;
    default: PlayerOptions::SetLeftHanded(value); break;
    }
}
