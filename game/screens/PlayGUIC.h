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
    bool isShowing = true;

    void Open() override;
    void OnDestroy() override;
    void ToggleAlpha();

    static void Describe(engine::FieldList& f) {
        f.field("landNameText", &PlayGUIC::landNameText).field("toggleAlphaButton", &PlayGUIC::toggleAlphaButton);
    }

protected:
    void SetUp() override;

private:
    void ShowLand(const LandDataC* land);

    engine::EventToken landToken;
};
ENGINE_SERIALIZABLE(PlayGUIC);
