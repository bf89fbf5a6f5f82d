// The root of a character model (one per skin, taken from the pool): its animator, its IK solver,
// its hat, and the attachment points where a vehicle's parts go.
#pragma once

#include "engine/anim/BipedIK.h"
#include "engine/assets/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/data/ShopTypes.h"

#include <string>
#include <vector>

class CharacterAnimatorC;
class HatManagerC;
class HatDataC;
class VehicleDataC;

class CharacterModelC : public KeloExtension::RecylableObject {
public:
    engine::Ref<CharacterAnimatorC> animator;
    engine::Ref<engine::BipedIK> fullBodyBipedIK;
    engine::Ref<HatManagerC> hatManager;
    // In each of the four slot lists, one copy of the vehicle's model is spawned per filled entry,
    // so a list of two gives two parts.
    std::vector<engine::Ref<engine::GameObject>> jetpackSlots;
    std::vector<engine::Ref<engine::GameObject>> normalVehicleSlots;
    std::vector<engine::Ref<engine::GameObject>> footSlots;
    std::vector<engine::Ref<engine::GameObject>> hoverBikeSlots;
    // What ToggleGraphic switches on and off. The root stays active, so its components are not
    // disabled with it.
    engine::Ref<engine::GameObject> graphic;
    // Parts now mounted, taken from the pool. RemoveVehicle hands them back and empties the list.
    std::vector<engine::Ref<KeloExtension::RecylableObject>> vehicleModels;
    std::string vehicleTweenID = "vehicle_scale";
    // The last value ActiveVehicle applied, compared there to skip repeated requests.
    bool vehicleActive = false;
    // Not owned, and null while on foot; ActiveVehicle does nothing then.
    VehicleDataC* currentVehicle = nullptr;

    CharacterAnimatorC* Animator() const;
    engine::BipedIK* FullBodyBipedIK() const { return fullBodyBipedIK.Get(); }

    void ChangeHat(HatDataC* data);
    void ToggleGraphic(bool show);
    void SetVehicle(VehicleDataC* vehicle);
    void RemoveVehicle();
    void ActiveVehicle(bool value);
    const std::vector<engine::Ref<engine::GameObject>>& GetVehicleSlots(VehicleSlot slot) const;

    void OnSpawn() override;
    void OnRecyle() override;

    static void Describe(engine::FieldList& f);

private:
    // The solver is off while a vehicle is mounted and on again after it is removed.
    void EnableIK(bool isEnable);
};
ENGINE_SERIALIZABLE(CharacterModelC);
