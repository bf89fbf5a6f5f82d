/*
 * Draws one map row from its land, its index and the player's position, and carries out the
 * teleport. SetData decides two things first, whether the land is open and whether the player
 * stands on it, and the widgets follow from those. Rows are reused for other lands, so visibility,
 * colour and side are set again on each call.
 */
#include "game/screens/MapItemC.h"

#include "api/ads/AdManager.h"
#include "api/logevent/DataAnalytics.h"
#include "engine/assets/ResourcePath.h"
#include "engine/ui/SpriteResources.h"
#include "extension/gui/GUIController.h"
#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/screens/MapGUIC.h"

#include <string>

// The button is wired once; OnTeleport looks up the land held at that moment, so reuse of the row
// needs no new callback.
void MapItemC::Start() {
    engine::Ref<MapItemC> self(this);
    if (teleportButton)
        teleportButton->OnGetSucess = [self] {
            if (self) self->OnTeleport();
        };
}

void MapItemC::SetData(LandDataC* const& land, int index) {
    ItemView::SetData(land, index);
    if (!land) return;
    if (teleportButton) {
        teleportButton->SetID("teleport_" + land->ID);
        teleportButton->SetPrice(land->FreeTeleport ? 0 : 1);
    }
    const API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    // Cheating opens the row for display and teleport without unlocking the land itself.
    const bool open = land->IsUnlocked() || (ads && ads->IsCheating);
    const LandManagerC* lands = LandManagerC::Ins();
    const LandDataC* standing = lands ? lands->StandingLand() : nullptr;
    const bool current = standing && standing->ID == land->ID;

    if (lockedGroup) lockedGroup->SetActive(!open);
    if (currentPointer) currentPointer->SetActive(current);
    if (teleportButton) teleportButton->gameObject().SetActive(open && !current);
    if (nameText) {
        nameText->gameObject().SetActive(true);
        nameText->SetText(open ? land->Name : "???");
    }
    if (avatarImage) {
        if (!land->Avatar.IsEmpty()) avatarImage->sprite = engine::SpriteResources::LoadSprite(land->Avatar.path);
        avatarImage->color = open ? engine::Color::White() : lockColor;
    }
    if (numberText) {
        numberText->gameObject().SetActive(open);
        numberText->SetText(std::to_string(index + 1));
    }
    const bool big = land->IsBigLand;
    // A big land needs two sprites and a normal one needs one; with fewer, the background stays as
    // it is.
    if (bgImage && bgSprites.size() > (big ? 1u : 0u)) {
        bgImage->sprite = bgSprites[big ? 1 : 0];
        // A nine-sliced background keeps the size the row gives it; a plain picture shows as drawn.
        if (bgImage->type != engine::ImageType::Sliced) bgImage->SetNativeSize();
    }
    // Even rows use the positions as given and odd rows mirror them: an offset of 200 becomes -200
    // on row 1.
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    if (teleportButton)
        engine::RectOf(teleportButton->gameObject()).anchoredPosition = {side * (big ? teleportPositionBigX : teleportPositionX), 0};
    if (bgImage) engine::RectOf(bgImage->gameObject()).anchoredPosition = {side * bgPositionX, 0};
}

void MapItemC::OnTeleport() {
    LandDataC* land = HoldingData();
    if (!land) return;
    // The land was taken from the row beforehand, so the steps after closing do not depend on what
    // the row still holds.
    KeloExtension::GUI::GUIController::Ins()->Close<MapGUIC>();
    if (LandManagerC* lands = LandManagerC::Ins()) lands->Go(land->ID);
    DataAnalytics::LogEvent("teleport", "id", land->ID);
}
