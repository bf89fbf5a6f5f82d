#include "game/screens/ShopItemC.h"

#include "game/data/DataManagerC.h"
#include "game/screens/BuyButtonC.h"

void ShopItemC::Start() {
    engine::Ref<ShopItemC> self(this);
    auto on = [self](engine::Button* button, void (ShopItemC::*action)()) {
        if (button)
            button->onClick.Subscribe([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    on(GetComponent<engine::Button>(), &ShopItemC::OnClick);
    on(watchButton.Get(), &ShopItemC::OnClickWatch);
    on(buyButton.Get(), &ShopItemC::OnClickBuy);
    on(equipButton.Get(), &ShopItemC::OnClickEquip);
    coinToken = DataManagerC::OnChangeCoin.Subscribe([self](int) {
        if (self) self->ColorPrice();
    });
    ColorPrice();
}

void ShopItemC::OnDestroy() { DataManagerC::OnChangeCoin.Unsubscribe(coinToken); }

void ShopItemC::SetAvatar(std::shared_ptr<engine::Sprite> sprite) {
    if (avatarImage) avatarImage->sprite = std::move(sprite);
}

void ShopItemC::SetPrice(int value) {
    price = value;
    if (priceText) priceText->SetText(std::to_string(value));
    ColorPrice();
}

void ShopItemC::ColorPrice() {
    if (priceText) priceText->color = BuyButtonC::PriceColor(price);
}

void ShopItemC::Own(bool value) {
    isOwned = value;
    ShowButtons();
}

void ShopItemC::Use(bool value) {
    isUsing = value;
    ShowButtons();
}

void ShopItemC::ShowButtons() {
    if (watchButton) watchButton->gameObject().SetActive(!isOwned && type == BuyType::Ads);
    if (buyButton) buyButton->gameObject().SetActive(!isOwned && type == BuyType::Coin);
    if (usingGroup) usingGroup->SetActive(isUsing && isOwned);
    if (equipButton) equipButton->gameObject().SetActive(isOwned && !isUsing);
}

void ShopItemC::Select(bool value) {
    isSelected = value;
    if (selectedGroup) selectedGroup->SetActive(value);
}

void ShopItemC::OnClick() {
    if (!isSelected && OnSelect) OnSelect(this);
}

void ShopItemC::OnClickBuy() {
    DataManagerC* data = DataManagerC::Ins();
    if (data && data->SpendCoin(price) && OnUnlockSucess) OnUnlockSucess(this);
}

void ShopItemC::OnClickWatch() {
    if (OnUnlockSucess) OnUnlockSucess(this);
}

void ShopItemC::OnClickEquip() {
    if (OnEquip) OnEquip(this);
}
