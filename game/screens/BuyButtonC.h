// A coin-only price button: spends its price when the player has enough coins. Its price turns
// red while the player cannot afford it, so a tap that does nothing explains itself.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

#include <functional>

class BuyButtonC : public engine::Component {
public:
    engine::Ref<engine::Text> priceText;
    int price = 0;
    // Runs after the coins are spent.
    std::function<void()> OnBuy;

    void SetPrice(int value);
    void OnClick();
    // White when the player's coins cover `price`, red otherwise; shop cells colour their prices the same way.
    static engine::Color PriceColor(int price);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("priceText", &BuyButtonC::priceText).field("price", &BuyButtonC::price).Range(0, 1e9);
    }

private:
    void ColorPrice();

    engine::EventToken coinToken;
};
ENGINE_SERIALIZABLE(BuyButtonC);
