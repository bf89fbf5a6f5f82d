// The end of the course: the climb's time and height, and an offer to climb it again from the
// very first land. Pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePauseGUI.h"

class CompleteGameGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> heightText;

    // Shows the climb: its play time in seconds and the height reached in metres.
    void SetClimb(float seconds, float height);
    // Sends the player to the first land of the first world and closes.
    void OnClickReplay();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("replayButton", &CompleteGameGUIC::replayButton)
            .field("timeText", &CompleteGameGUIC::timeText)
            .field("heightText", &CompleteGameGUIC::heightText);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(CompleteGameGUIC);
