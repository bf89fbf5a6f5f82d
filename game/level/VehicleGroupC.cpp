/*
 * GetNewVehicle chooses the offer and shows the panel; the button then leads to Click, which
 * mounts that vehicle and hides the panel again. The player's graphic is looked up on each use and
 * may be null, in which case a click only closes the panel.
 */
#include "game/level/VehicleGroupC.h"

#include "engine/ui/SpriteResources.h"
#include "extension/ListExtension.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/PlayerC.h"

namespace {
CharacterGraphicC* PlayerGraphic() {
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    return player ? player->Graphic() : nullptr;
}
} // namespace

void VehicleGroupC::Start() {
    // The handler may outlive the panel, so it holds a Ref and checks it instead of using a bare
    // `this`.
    engine::Ref<VehicleGroupC> self(this);
    if (getButton)
        getButton->onClick.Subscribe([self] {
            if (self) self->Click();
        });
}

void VehicleGroupC::GetNewVehicle() {
    // Hidden first, so the early return below leaves no old offer on screen.
    gameObject().SetActive(false);
    CharacterGraphicC* graphic = PlayerGraphic();
    if ((graphic && graphic->HasVehicle()) || vehicles.empty()) return;
    vehicle = KeloExtension::ListExtension::RandomElement(vehicles);
    if (avatarImage && vehicle && !vehicle->Avatar.IsEmpty())
        avatarImage->sprite = engine::SpriteResources::LoadSprite(vehicle->Avatar.path);
    gameObject().SetActive(true);
}

void VehicleGroupC::Click() {
    if (CharacterGraphicC* graphic = PlayerGraphic(); graphic && vehicle) graphic->SetVehicle(vehicle);
    gameObject().SetActive(false);
}
