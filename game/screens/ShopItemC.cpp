/*
 * Keeps a cell's offer in step with the player's coins, its price and its ownership. Changes of
 * price or coins go through `RefreshOffer`, which picks the buy type before it sets the buttons;
 * `Own` and `Use` just set the buttons again. Clicks leave the owned, used and selected flags
 * alone and report through the callbacks, so whoever holds the cell must answer with `Own`, `Use`
 * or `Select`.
 */
#include "game/screens/ShopItemC.h"

#include "api/ads/AdManager.h"
#include "game/data/DataManagerC.h"
#include "game/screens/BuyButtonC.h"

void ShopItemC::Start() {
    engine::Ref<ShopItemC> self(this);
    // Subscribes one click handler per button that exists; the Ref is tested at each click, in
    // case the cell is gone by then.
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
        if (self) self->RefreshOffer();
    });
    RefreshOffer();
}

// The coin event is static and outlives the cell, so the subscription has to be ended here.
void ShopItemC::OnDestroy() { DataManagerC::OnChangeCoin.Unsubscribe(coinToken); }

void ShopItemC::SetAvatar(std::shared_ptr<engine::Sprite> sprite) {
    if (avatarImage) avatarImage->sprite = std::move(sprite);
}

void ShopItemC::SetPrice(int value) {
    price = value;
    if (priceText) priceText->SetText(value == 0 ? "FREE" : std::to_string(value));
    RefreshOffer();
}

void ShopItemC::RefreshOffer() {
    const DataManagerC* data = DataManagerC::Ins();
    // At price 100, 99 coins give `Ads` and 100 give `Coin`. Price 0 gives `Coin` whatever the
    // balance; without a data manager the balance counts as 0.
    type = price > 0 && (data ? data->Coin() : 0) < price ? BuyType::Ads : BuyType::Coin;
    ColorPrice();
    ShowButtons();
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
    // The four conditions exclude each other: an unowned cell offers watch or buy, an owned one
    // shows that it is in use or offers to equip it. `isUsing` has no effect until the cell is
    // owned.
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
    // The unlock is reported only if the coins were really spent.
    if (data && data->SpendCoin(price) && OnUnlockSucess) OnUnlockSucess(this);
}

void ShopItemC::OnClickWatch() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    engine::Ref<ShopItemC> self(this);
    ads->ShowRewardedVideo(itemID, [self](bool watched) {
        // The result arrives later, when the cell may be gone, so `self` is tested again; an
        // unwatched advert unlocks nothing.
        if (watched && self && self->OnUnlockSucess) self->OnUnlockSucess(self.Get());
    });
}

void ShopItemC::OnClickEquip() {
    if (OnEquip) OnEquip(this);
}
