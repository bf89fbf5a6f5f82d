/*
 * Tries to charge coins first and falls back to a rewarded advert. Both successes meet in
 * OnClickBackButton, which closes the screen and sends the player to landData. Close is overridden
 * to pass through a full-screen advert before the base class closes.
 */
#include "game/screens/GoBackGUIC.h"

#include "api/ads/AdManager.h"
#include "game/data/DataAnalytics.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"

#include <string>

using API::Ads::AdManager;

void GoBackGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<GoBackGUIC> self(this);
    if (backButton)
        backButton->onClick.Subscribe([self] {
            if (self) self->OnBackPressed();
        });
}

void GoBackGUIC::SetLand(LandDataC* data) {
    landData = data;
    if (nameText) nameText->SetText(data ? data->Name : std::string());
}

void GoBackGUIC::OnBackPressed() {
    DataManagerC* data = DataManagerC::Ins();
    // With 1 coin against a price of 2 the payment fails and the advert is offered instead.
    if (data && data->SpendCoin(Price)) {
        OnClickBackButton();
        return;
    }
    engine::Ref<GoBackGUIC> self(this);
    if (AdManager* ads = AdManager::Ins())
        ads->ShowRewardedVideo(ID, [self](bool earned) {
            if (self && earned) self->OnClickBackButton();
        });
}

void GoBackGUIC::OnClickBackButton() {
    // The real closing may wait for an advert's callback; the trip below does not wait for it.
    Close();
    if (!landData) return;
    if (LandManagerC* lands = LandManagerC::Ins()) lands->Go(*landData);
    DataAnalytics::LogEvent("go_back", "id", landData->ID);
}

void GoBackGUIC::Close() {
    engine::Ref<GoBackGUIC> self(this);
    auto close = [self] {
        // The qualified call reaches the base class; a plain Close would enter this override again
        // and never finish.
        if (self) self->BasePauseGUI::Close();
    };
    if (AdManager* ads = AdManager::Ins()) ads->ShowFull("no_go_back", close);
    else close();
}
