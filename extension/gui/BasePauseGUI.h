// A pop-up that freezes the game while it is open: it holds one count of the game's shared pause
// counter (KeloEManager) from its `Open` until the start of its `Close`, and never more than one.
#pragma once

#include "extension/gui/BasePopupGUI.h"

namespace KeloExtension::GUI {

class BasePauseGUI : public BasePopupGUI {
public:
    bool isPaused = false;

    void Open() override;
    void Close() override;
};

} // namespace KeloExtension::GUI
