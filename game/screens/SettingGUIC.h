// The settings screen, opened from the play screen's pause button: camera sliders, the sound,
// music and vibration switches, a restart offer, the ghosts pop-up and the access pop-up (language,
// hands, motion, text size). It holds one count of the shared pause
// counter while open, so the game stands still behind it. Only a close of the open screen gives
// the count back: closing every screen at once, or closing it twice, must not wake a game that
// another pausing screen still holds.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "extension/gui/BasePopupGUI.h"

class SettingGUIC : public KeloExtension::GUI::BasePopupGUI {
public:
    engine::Ref<engine::Button> restartGameButton;
    engine::Ref<engine::Button> ghostsButton; // opens the ghosts pop-up over the settings
    engine::Ref<engine::Button> accessButton; // opens the language and controls pop-up

    void Open() override;
    void Close() override;
    // Closes the settings and asks the player to confirm the restart.
    void RestartGame();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("restartGameButton", &SettingGUIC::restartGameButton).field("ghostsButton", &SettingGUIC::ghostsButton).field("accessButton", &SettingGUIC::accessButton);
    }

protected:
    void SetUp() override;

private:
    bool holdsPause = false;
};
ENGINE_SERIALIZABLE(SettingGUIC);
