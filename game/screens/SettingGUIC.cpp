/*
 * Connects the buttons to the screens they open and matches each pause taken on opening with one
 * release on closing. `holdsPause` records whether this screen's count is still out.
 */
#include "game/screens/SettingGUIC.h"

#include "extension/KeloEManager.h"
#include "extension/gui/GUIController.h"

using KeloExtension::KeloEManager;

void SettingGUIC::SetUp() {
    BasePopupGUI::SetUp();
    engine::Ref<SettingGUIC> self(this);
    if (restartGameButton)
        restartGameButton->onClick.Subscribe([self] {
            if (self) self->RestartGame();
        });
    // This pop-up and the next open over the settings, which stay open and keep their pause count.
    if (ghostsButton)
        ghostsButton->onClick.Subscribe([] { KeloExtension::GUI::GUIController::Ins()->Open("GhostGUIC"); });
    if (accessButton) accessButton->onClick.Subscribe([] { KeloExtension::GUI::GUIController::Ins()->Open("AccessGUIC"); });
}

void SettingGUIC::Open() {
    BasePopupGUI::Open();
    // A repeated Open must not take a second count, because Close gives back just one.
    if (holdsPause) return;
    holdsPause = true;
    KeloEManager::Ins()->Pause();
}

void SettingGUIC::Close() {
    BasePopupGUI::Close();
    if (!holdsPause) return;
    holdsPause = false;
    KeloEManager::Ins()->UnPause();
}

void SettingGUIC::RestartGame() {
    // Gives back this screen's pause count before the confirmation opens, which pauses the game
    // for itself.
    Close();
    // By name: the confirmation belongs to the land screens.
    KeloExtension::GUI::GUIController::Ins()->Open("RestartGameGUIC");
}
