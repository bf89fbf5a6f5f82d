// The coin counter of the HUD: the saved total, and coin icons flying into the bar when coins
// are earned. The text changes as soon as the total does, before any icon lands.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/gui/GetPointBar.h"

class CoinBarC : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<KeloExtension::UI::GetPointBar> getPoint;
    // Where the earned icons start (the middle of the screen, where the player is), in the
    // screen pixels the bar's canvas uses.
    engine::Ref<engine::RectTransform> getCoinPosition;

    void UpdateValue(int value);
    void OnGetCoin(int quantity);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("coinText", &CoinBarC::coinText).field("getPoint", &CoinBarC::getPoint).field("getCoinPosition", &CoinBarC::getCoinPosition);
    }

private:
    engine::EventToken changeToken;
    engine::EventToken getToken;
};
ENGINE_SERIALIZABLE(CoinBarC);
