/*
 * Sells something for coins: the price label is recoloured when the price is set and at each
 * change of the coin total, and a click spends first and then runs OnBuy.
 */
#include "game/screens/BuyButtonC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/DataManagerC.h"

engine::Color BuyButtonC::PriceColor(int price) {
    const DataManagerC* data = DataManagerC::Ins();
    // Without a data manager the player counts as having 0 coins. Equality is enough: 100 coins
    // show a price of 100 in white, 99 in red.
    return (data ? data->Coin() : 0) >= price ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void BuyButtonC::Start() {
    ColorPrice();
    // Captures a bare this, so OnDestroy must unsubscribe.
    coinToken = DataManagerC::OnChangeCoin.Subscribe([this](int) { ColorPrice(); });
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<BuyButtonC> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
}

void BuyButtonC::OnDestroy() { DataManagerC::OnChangeCoin.Unsubscribe(coinToken); }

void BuyButtonC::SetPrice(int value) {
    price = value;
    if (priceText) priceText->SetText(std::to_string(value));
    ColorPrice();
}

void BuyButtonC::ColorPrice() {
    if (priceText) priceText->color = PriceColor(price);
}

void BuyButtonC::OnClick() {
    DataManagerC* data = DataManagerC::Ins();
    // OnBuy depends on SpendCoin succeeding, so nothing is handed over for coins that were not
    // taken.
    if (data && data->SpendCoin(price) && OnBuy) OnBuy();
}
