/*
 * Mirrors the coin total into the text through one static event and launches icons through
 * another. Both handlers capture a bare this, so OnDestroy must drop them.
 */
#include "game/screens/CoinBarC.h"

#include "game/data/DataManagerC.h"

#include <string>

void CoinBarC::Start() {
    // The events report only later changes, so the starting total is read here.
    if (DataManagerC* data = DataManagerC::Ins()) UpdateValue(data->Coin());
    changeToken = DataManagerC::OnChangeCoin.Subscribe([this](int value) { UpdateValue(value); });
    getToken = DataManagerC::OnGetCoin.Subscribe([this](int quantity) { OnGetCoin(quantity); });
}

void CoinBarC::OnDestroy() {
    DataManagerC::OnChangeCoin.Unsubscribe(changeToken);
    DataManagerC::OnGetCoin.Unsubscribe(getToken);
}

void CoinBarC::UpdateValue(int value) {
    if (coinText) coinText->SetText(std::to_string(value));
}

void CoinBarC::OnGetCoin(int quantity) {
    if (!getPoint || !getCoinPosition) return;
    const engine::Vector2 from = getCoinPosition->PivotScreenPosition();
    getPoint->Get(quantity, {from.x, from.y, 0});
}
