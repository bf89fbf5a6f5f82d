/*
 * Connects the switch to PlayerDatas, which supplies its starting state and receives each change.
 */
#include "extension/VibrateToggler.h"

#include "extension/PlayerDatas.h"

namespace KeloExtension::GUI {

bool VibrateToggler::StartState() const { return PlayerDatas::CanVibrate(); }

void VibrateToggler::OnToggle(bool value) { PlayerDatas::SetCanVibrate(value); }

} // namespace KeloExtension::GUI
