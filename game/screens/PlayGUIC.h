// The play screen: the touch controls, the name of the land the player stands on, the HUD
// widgets (coins, height, play time, boosters, slow motion) and the buttons that open the
// settings, skin and map screens. An invisible spot hides and shows the whole HUD.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"
#include "game/screens/TutorialManagerC.h"

class LandDataC;

class PlayGUIC : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> mapButton;
    // Hides or shows the HUD; only its look changes: hidden buttons, itself included, still work.
    engine::Ref<engine::Button> toggleAlphaButton;
    engine::Ref<TutorialManagerC> tutorial;
    engine::Ref<engine::GameObject> cheatGroup;
    // The controls while riding a flying vehicle, and otherwise.
    engine::Ref<engine::GameObject> flyGroup;
    engine::Ref<engine::GameObject> normalGroup;
    bool isShowing = true;

    void Open() override;
    void OnDestroy() override;
    void ToggleAlpha();
    void ToggleFly(bool isFly);
    void OnChangeLand(const LandDataC* land);
    void OnClickPauseButton();
    void OnClickShopButton();
    void OnClickMapButton();

    static void Describe(engine::FieldList& f) {
        f.field("stageText", &PlayGUIC::stageText).field("pauseButton", &PlayGUIC::pauseButton)
            .field("shopButton", &PlayGUIC::shopButton).field("mapButton", &PlayGUIC::mapButton)
            .field("toggleAlphaButton", &PlayGUIC::toggleAlphaButton).field("tutorial", &PlayGUIC::tutorial)
            .field("cheatGroup", &PlayGUIC::cheatGroup).field("flyGroup", &PlayGUIC::flyGroup)
            .field("normalGroup", &PlayGUIC::normalGroup);
    }

protected:
    void SetUp() override;

private:
    engine::EventToken landToken;
    engine::EventToken flyToken;
};
ENGINE_SERIALIZABLE(PlayGUIC);
