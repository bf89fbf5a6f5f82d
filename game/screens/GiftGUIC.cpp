/*
 * Offers one reward and hands it over through the callback stored in OnGet. The protected SetUp
 * wires the buttons, and the public one fills in the offer. A fully watched advert and a purchase
 * both lead to GetReward, which runs the callback and closes; the close button asks for a
 * full-screen advert first and gives nothing.
 */
#include "game/screens/GiftGUIC.h"

#include "api/ads/AdManager.h"
#include "engine/ui/SpriteResources.h"
#include "game/data/DataManagerC.h"

#include <utility>

using API::Ads::AdManager;

void GiftGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<GiftGUIC> self(this);
    auto on = [self](engine::Ref<engine::Button>& button, void (GiftGUIC::*action)()) {
        if (button)
            button->onClick.Subscribe([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    on(getButton, &GiftGUIC::OnClickGet);
    on(closeButton, &GiftGUIC::OnClickClose);
    if (buyButton)
        buyButton->OnBuy = [self] {
            if (self) self->OnBuy();
        };
}

void GiftGUIC::SetUp(const std::string& offerID, const std::string& name, const std::string& desc, int offerPrice,
                     const engine::ResourcePath& avatar, bool canBuy, std::function<void()> sucessCallback) {
    id = offerID;
    const DataManagerC* data = DataManagerC::Ins();
    if (buyButton) {
        // Judged once, when the offer is set: a price of 10 shows the button at 10 coins and hides
        // it at 9.
        buyButton->gameObject().SetActive(canBuy && data && data->Coin() >= offerPrice);
        buyButton->SetPrice(offerPrice);
    }
    if (nameText) nameText->SetText(name);
    if (descText) descText->SetText(desc);
    if (avatarImage) avatarImage->sprite = avatar.path.empty() ? nullptr : engine::SpriteResources::LoadSprite(avatar.path);
    OnGet = std::move(sucessCallback);
}

void GiftGUIC::OnClickGet() {
    engine::Ref<GiftGUIC> self(this);
    // Without an advert manager a tap does nothing and the screen stays open.
    if (AdManager* ads = AdManager::Ins())
        ads->ShowRewardedVideo(id, [self](bool watched) {
            if (watched && self) self->GetReward();
        });
}

void GiftGUIC::OnBuy() { GetReward(); }

void GiftGUIC::GetReward() {
    // Taken out of the field before it runs, so a second call, even from inside the reward, finds
    // it empty and cannot pay twice.
    auto reward = std::move(OnGet);
    OnGet = nullptr;
    if (reward) reward();
    Close();
}

void GiftGUIC::OnClickClose() {
    engine::Ref<GiftGUIC> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    if (AdManager* ads = AdManager::Ins()) ads->ShowFull("close_get_" + id, close);
    else close();
}
