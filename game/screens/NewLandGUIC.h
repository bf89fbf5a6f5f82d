// The reward screen of a newly reached land: its name, the play time so far, the time of the
// climb that reached it against that climb's best when it was timed, and the land's coin reward. Closing it unlocks the
// land. Pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePauseGUI.h"

class LandDataC;

class NewLandGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rewardText; // "+" and the coins the land gives
    engine::Ref<engine::Text> splitText;  // the climb's time and split; hidden when it was not timed
    engine::Color newBestColor{0.95f, 0.6f, 0.1f, 1};
    engine::Color behindColor{0.85f, 0.2f, 0.2f, 1};
    LandDataC* data = nullptr;

    void SetLand(LandDataC* land);
    void OnOpened() override;
    // From the second new land on, offers the rating pop-up.
    void OnClosed() override;
    // Logs "unlock_land", unlocks the land, then closes.
    void Close() override;

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("avatarImage", &NewLandGUIC::avatarImage).field("nameText", &NewLandGUIC::nameText).field("timeText", &NewLandGUIC::timeText)
            .field("rewardText", &NewLandGUIC::rewardText)
            .field("splitText", &NewLandGUIC::splitText)
            .field("newBestColor", &NewLandGUIC::newBestColor)
            .field("behindColor", &NewLandGUIC::behindColor);
    }

private:
    void ShowSplit(const LandDataC* land);
};
ENGINE_SERIALIZABLE(NewLandGUIC);
