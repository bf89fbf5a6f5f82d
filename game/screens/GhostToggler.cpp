/*
 * Reads and writes the setting straight through PersonalBests, keeping no copy here.
 */
#include "game/screens/GhostToggler.h"

#include "game/race/PersonalBests.h"

bool GhostToggler::StartState() const { return PersonalBests::GhostsOn(); }

void GhostToggler::OnToggle(bool value) { PersonalBests::SetGhostsOn(value); }
