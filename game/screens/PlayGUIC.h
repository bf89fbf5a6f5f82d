// The play screen: the touch controls, the name of the land the player stands on, and the HUD
// widgets (coins, height, play time). An invisible spot hides and shows the whole HUD.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"

class LandDataC;

class PlayGUIC : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> landNameText;
    // Hides or shows the HUD; only its look changes: hidden buttons, itself included, still work.
    engine::Ref<engine::Button> toggleAlphaButton;
    engine::Ref<engine::Button> pauseButton; // opens the settings
    engine::Ref<engine::Button> shopButton;  // opens the skins
    bool isShowing = true;

    void Open() override;
    void OnDestroy() override;
    void ToggleAlpha();
    void OnClickPauseButton();
    void OnClickShopButton();

    static void Describe(engine::FieldList& f) {
        f.field("landNameText", &PlayGUIC::landNameText)
            .field("toggleAlphaButton", &PlayGUIC::toggleAlphaButton)
            .field("pauseButton", &PlayGUIC::pauseButton)
            .field("shopButton", &PlayGUIC::shopButton);
    }

protected:
    void SetUp() override;

private:
    void ShowLand(const LandDataC* land);

    engine::EventToken landToken;
};
ENGINE_SERIALIZABLE(PlayGUIC);
