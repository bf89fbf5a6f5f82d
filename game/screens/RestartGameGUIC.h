// Asks before the whole climb is started again. Pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "extension/gui/BasePauseGUI.h"

class RestartGameGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Button> restartGameButton;

    // Closes, then restarts the game.
    void OnClickRestart();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("restartGameButton", &RestartGameGUIC::restartGameButton);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(RestartGameGUIC);
