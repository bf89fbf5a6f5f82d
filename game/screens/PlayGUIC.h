// The play screen: the touch controls and the name of the land the player stands on.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"

class LandDataC;

class PlayGUIC : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> landNameText;

    void Open() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) { f.field("landNameText", &PlayGUIC::landNameText); }

protected:
    void SetUp() override;

private:
    void ShowLand(const LandDataC* land);

    engine::EventToken landToken;
};
ENGINE_SERIALIZABLE(PlayGUIC);
