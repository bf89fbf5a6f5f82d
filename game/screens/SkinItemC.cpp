/*
 * Fills a row from the shop item it holds and keeps its buttons in step with that item. `SetData`
 * redraws everything through `ResetStates`, while a change of the item in use redraws just the
 * offer and the use state through `ShowUse`. The row stores no flags of its own: both methods ask
 * the held item afresh and do nothing when there is none.
 */
#include "game/screens/SkinItemC.h"

#include "engine/ui/SpriteResources.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"

namespace {
const char* const PlaceholderAvatar = "Textures/UI/IconClimber";
}

void SkinItemC::Start() {
    engine::Ref<SkinItemC> self(this);
    usingToken = ListShopDataC::OnChangeUsing.Subscribe([self](const std::string& listID, ShopDataC* data) {
        if (self) self->OnChangeUsing(listID, data);
    });
    if (useButton)
        useButton->onClick.Subscribe([self] {
            if (self) self->OnClickUse();
        });
    if (rewardButton)
        rewardButton->OnGetSucess = [self] {
            if (self) self->OwnSkin();
        };
}

// The event is static and outlives the row, so the token must be given back.
void SkinItemC::OnDestroy() { ListShopDataC::OnChangeUsing.Unsubscribe(usingToken); }

void SkinItemC::SetData(ShopDataC* const& data, int index) {
    ItemView::SetData(data, index);
    // Runs after the base call, because it reads the item back through `HoldingData`.
    ResetStates();
}

void SkinItemC::ResetStates() {
    ShopDataC* data = HoldingData();
    if (!data) return;
    const bool owned = data->IsOwned();
    if (rewardButton) {
        // The ID is also the advert placement, so it must change along with the row's item.
        rewardButton->SetID(data->ID);
        rewardButton->SetPrice(data->Price);
        rewardButton->gameObject().SetActive(!owned);
    }
    // Unlocked and owned are separate states: these groups follow the first, the offer above
    // follows the second.
    if (unlockedGroup) unlockedGroup->SetActive(data->IsUnlocked());
    if (lockedGroup) lockedGroup->SetActive(!data->IsUnlocked());
    ShowUse();
    if (avatarImage)
        avatarImage->sprite = engine::SpriteResources::LoadSprite(data->Avatar.IsEmpty() ? PlaceholderAvatar : data->Avatar.path);
    if (nameText) nameText->SetText(data->Name);
}

void SkinItemC::ShowUse() {
    const ShopDataC* data = HoldingData();
    if (!data) return;
    const bool owned = data->IsOwned(), used = data->IsUsing();
    // Owned elsewhere (the shop over this screen): the offer goes with it.
    if (owned && rewardButton) rewardButton->gameObject().SetActive(false);
    if (useButton) useButton->gameObject().SetActive(owned && !used);
    if (usingGroup) usingGroup->SetActive(owned && used);
}

void SkinItemC::OnChangeUsing(const std::string& listID, ShopDataC*) {
    const ShopDataC* data = HoldingData();
    // Changes in other lists, such as the hats, are ignored. The test is on the list and not the
    // item, because the row whose skin was taken off must redraw too.
    if (!data || !data->Manager || listID != data->Manager->ID) return;
    ShowUse();
}

void SkinItemC::OnClickUse() {
    // Nothing is redrawn here; rows redraw when `OnChangeUsing` reaches them.
    if (ShopDataC* data = HoldingData()) data->Use();
}

void SkinItemC::OwnSkin() {
    ShopDataC* data = HoldingData();
    if (!data) return;
    // Ownership is recorded first, so that `ResetStates` finds the item owned and hides the offer.
    data->Own();
    ResetStates();
}
