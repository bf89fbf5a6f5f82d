// The end of the course: offers to climb it again from the very first land. Pauses the game
// while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "extension/gui/BasePauseGUI.h"

class CompleteGameGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Button> replayButton;

    // Sends the player to the first land of the first world and closes.
    void OnClickReplay();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("replayButton", &CompleteGameGUIC::replayButton);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(CompleteGameGUIC);
