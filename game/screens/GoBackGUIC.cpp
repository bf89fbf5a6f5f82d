/*
 * Offers the way back to a land given by SetLand. The button handles payment and reports success,
 * which closes the screen and sends the player to that land. Closing goes through an advert
 * request whether or not the offer was taken.
 */
#include "game/screens/GoBackGUIC.h"

#include "api/ads/AdManager.h"
#include "api/logevent/DataAnalytics.h"
#include "engine/ui/SpriteResources.h"
#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"

#include <string>

using API::Ads::AdManager;

// Set when the screen is created, so a tap in the very frame it opens already has its offer.
void GoBackGUIC::SetUp() {
    BasePauseGUI::SetUp();
    if (!backButton) return;
    backButton->SetPrice(Price);
    backButton->SetID(ID);
    engine::Ref<GoBackGUIC> self(this);
    backButton->OnGetSucess = [self] {
        if (self) self->OnClickBackButton();
    };
}

void GoBackGUIC::SetLand(LandDataC* data) {
    landData = data;
    if (nameText) nameText->SetText(data ? data->Name : std::string());
    // A land without a picture leaves the sprite as it was.
    if (avatarImage && data && !data->Avatar.IsEmpty()) avatarImage->sprite = engine::SpriteResources::LoadSprite(data->Avatar.path);
}

void GoBackGUIC::OnClickBackButton() {
    Close();
    if (!landData) return;
    if (LandManagerC* lands = LandManagerC::Ins()) lands->Go(*landData);
    DataAnalytics::LogEvent("go_back", "id", landData->ID);
}

void GoBackGUIC::Close() {
    engine::Ref<GoBackGUIC> self(this);
    auto close = [self] {
        // Names the base class's Close outright: the plain call would land in this override again
        // and ask for another advert.
        if (self) self->BasePauseGUI::Close();
    };
    if (AdManager* ads = AdManager::Ins()) ads->ShowFull("no_go_back", close);
    else close();
}
