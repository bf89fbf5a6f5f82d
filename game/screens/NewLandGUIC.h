// The reward screen of a newly reached land: its name, the play time so far and the land's coin
// reward. Closing it unlocks the land. Pauses the game while open.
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
            .field("rewardText", &NewLandGUIC::rewardText);
    }
};
ENGINE_SERIALIZABLE(NewLandGUIC);
