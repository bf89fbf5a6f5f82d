// The offer, after a fall, to return to the highest land reached: for 2 coins, or for a rewarded
// advert when the player cannot pay. Pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePauseGUI.h"
#include "game/screens/RewardButtonC.h"

class LandDataC;

class GoBackGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    static constexpr int Price = 2;
    static constexpr const char* ID = "go_back"; // also the advert placement

    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<RewardButtonC> backButton;
    LandDataC* landData = nullptr;

    void SetLand(LandDataC* data);
    // The offer succeeded: close, send the player up, log "go_back".
    void OnClickBackButton();
    // Asks for the "no_go_back" interstitial first, then closes.
    void Close() override;

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("avatarImage", &GoBackGUIC::avatarImage).field("nameText", &GoBackGUIC::nameText)
            .field("backButton", &GoBackGUIC::backButton);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(GoBackGUIC);
