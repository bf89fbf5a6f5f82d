#include "extension/gui/BasePauseGUI.h"

#include "extension/KeloEManager.h"

namespace KeloExtension::GUI {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    // The flag makes a repeated `Open` add no second pause, and a `Close` without a pause held
    // release nothing.
    if (isPaused) return;
    isPaused = true;
    KeloEManager::Ins()->Pause();
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    if (!isPaused) return;
    isPaused = false;
    KeloEManager::Ins()->UnPause();
}

} // namespace KeloExtension::GUI
