// The end of the course: the climb's time and height, and an offer to climb it again from the
// very first land. A course climbed from its first land (over as many sessions as it took) shows
// its whole time and the best with its date; otherwise the time is this run's play time. Pauses
// the game while open.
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
    engine::Ref<engine::Text> bestText; // the course's best; hidden when the course was not timed
    engine::Color newBestColor{0.95f, 0.6f, 0.1f, 1};

    // Shows the climb: the course's time when it was timed, else the play time in seconds, and
    // the height reached in metres.
    void SetClimb(float seconds, float height);
    // Sends the player to the first land of the first world and closes.
    void OnClickReplay();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("replayButton", &CompleteGameGUIC::replayButton)
            .field("timeText", &CompleteGameGUIC::timeText)
            .field("heightText", &CompleteGameGUIC::heightText)
            .field("bestText", &CompleteGameGUIC::bestText)
            .field("newBestColor", &CompleteGameGUIC::newBestColor);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(CompleteGameGUIC);
