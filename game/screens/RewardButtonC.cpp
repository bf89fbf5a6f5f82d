/*
 * Gives a reward for coins, for an advert or for nothing. Refresh compares the balance with the
 * price and keeps the answer in canBuy; OnClick later picks its route from that stored answer, and
 * each successful route ends in OnGetSucess.
 */
#include "game/screens/RewardButtonC.h"

#include "api/ads/AdManager.h"
#include "engine/core/Log.h"
#include "game/data/DataManagerC.h"

void RewardButtonC::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.Subscribe([this] { OnClick(); });
}

void RewardButtonC::Start() {
    Refresh();
    coinToken = DataManagerC::OnChangeCoin.Subscribe([this](int) { Refresh(); });
}

void RewardButtonC::OnDestroy() { DataManagerC::OnChangeCoin.Unsubscribe(coinToken); }

void RewardButtonC::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void RewardButtonC::SetPrice(int value) {
    price = value;
    if (priceText) priceText->SetText(std::to_string(value));
    // A new price can change the offer without any coin change.
    Refresh();
}

void RewardButtonC::Refresh() {
    const DataManagerC* data = DataManagerC::Ins();
    // A missing data manager counts as 0 coins, so a price of 0 still passes.
    canBuy = (data ? data->Coin() : 0) >= price;
    if (freeGroup) freeGroup->SetActive(price == 0);
    if (buyGroup) buyGroup->SetActive(price > 0 && canBuy);
    if (adsGroup) adsGroup->SetActive(price > 0 && !canBuy);
}

void RewardButtonC::OnClick() {
    if (id.empty()) {
        engine::Log::Error("ID is Empty. Cant use this button.");
        return;
    }
    if (canBuy) {
        DataManagerC* data = DataManagerC::Ins();
        // Coins may have gone since the last refresh: pay only what is there.
        if (price > 0 && !(data && data->SpendCoin(price))) return;
        if (OnGetSucess) OnGetSucess();
        return;
    }
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    engine::Ref<RewardButtonC> self(this);
    // The answer may come later, so the callback keeps a Ref and tests it before use.
    ads->ShowRewardedVideo(id, [self](bool watched) {
        if (watched && self && self->OnGetSucess) self->OnGetSucess();
    });
}
