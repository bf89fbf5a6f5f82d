#include "extension/gui/BasePauseGUI.h"

#include "extension/gui/SharedPauseCounter.h"

namespace KeloExtension::GUI {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (isPaused) return;
    isPaused = true;
    SharedPauseCounter::Raise();
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    if (!isPaused) return;
    isPaused = false;
    SharedPauseCounter::Lower();
}

} // namespace KeloExtension::GUI
