// Developer shortcuts on the play screen, shown only in the ad manager's cheat mode: coins at
// once, and a jump to the next land of the course.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class CheatPanelC : public engine::Component {
public:
    engine::Ref<engine::Button> coinButton;
    engine::Ref<engine::Button> nextLandButton;
    int coinAmount = 1000;

    void AddCoins();
    // The land after the standing one, in the map's order; nothing after the last.
    void GoToNextLand();

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("coinButton", &CheatPanelC::coinButton).field("nextLandButton", &CheatPanelC::nextLandButton)
            .field("coinAmount", &CheatPanelC::coinAmount).Range(0, 1e7);
    }
};
ENGINE_SERIALIZABLE(CheatPanelC);
