/*
 * Shows a vehicle model and, when the reward is taken, gives the vehicle to the player's graphic.
 * Get does not hide the stand; that is left to the equip event.
 */
#include "game/level/GetVehiclePointC.h"

#include "game/flow/GameplayManagerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/PlayerC.h"

void GetVehiclePointC::Init() {
    if (currentVehicle && currentVehicle->Model) engine::Instantiate(*currentVehicle->Model.Get(), &ModelParent());
    // Neither callback checks which vehicle changed, so equipping one hides this stand too.
    equipToken = CharacterGraphicC::OnEquipVehicle.Subscribe([this] { SetShown(false); });
    removeToken = CharacterGraphicC::OnRemoveVehicle.Subscribe([this] { SetShown(true); });
}

void GetVehiclePointC::Get() {
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    if (player && player->Graphic() && currentVehicle) player->Graphic()->SetVehicle(currentVehicle);
}

void GetVehiclePointC::OnDestroy() {
    CharacterGraphicC::OnEquipVehicle.Unsubscribe(equipToken);
    CharacterGraphicC::OnRemoveVehicle.Unsubscribe(removeToken);
}
