#include "game/player/CharacterModelC.h"

#include "engine/anim/FootGrounder.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/HatManagerC.h"

namespace tween = engine::tween;

void CharacterModelC::Describe(engine::FieldList& f) {
    // The base class's fields are described first, so they stay part of this type's description.
    RecylableObject::Describe(f);
    f.field("animator", &CharacterModelC::animator)
        .field("fullBodyBipedIK", &CharacterModelC::fullBodyBipedIK)
        .field("hatManager", &CharacterModelC::hatManager)
        .field("jetpackSlots", &CharacterModelC::jetpackSlots)
        .field("normalVehicleSlots", &CharacterModelC::normalVehicleSlots)
        .field("footSlots", &CharacterModelC::footSlots)
        .field("hoverBikeSlots", &CharacterModelC::hoverBikeSlots)
        .field("graphic", &CharacterModelC::graphic);
}

CharacterAnimatorC* CharacterModelC::Animator() const { return animator.Get(); }

void CharacterModelC::ChangeHat(HatDataC* data) {
    if (hatManager) hatManager->ChangeHat(data);
}

void CharacterModelC::ToggleGraphic(bool show) {
    if (graphic) graphic->SetActive(show);
}

const std::vector<engine::Ref<engine::GameObject>>& CharacterModelC::GetVehicleSlots(VehicleSlot slot) const {
    switch (slot) {
    case VehicleSlot::HoverBike: return hoverBikeSlots;
    case VehicleSlot::Jetpack: return jetpackSlots;
    case VehicleSlot::Normal: return normalVehicleSlots;
    // Foot leaves the switch and shares the final return with any value outside the enumeration,
    // so a valid list is returned in every case.
    case VehicleSlot::Foot: break;
    }
    return footSlots;
}

void CharacterModelC::SetVehicle(VehicleDataC* vehicle) {
    RemoveVehicle();
    if (!vehicle) return;
    currentVehicle = vehicle;
    if (animator) animator->ChangeVehicle(static_cast<int>(vehicle->Type));
    for (const auto& point : GetVehicleSlots(vehicle->Slot)) {
        if (!point || !vehicle->Model) continue;
        auto* part = KeloExtension::PoolObjects::Ins()->Spawn(vehicle->Model.Get(), &point->transform());
        if (!part) continue;
        part->transform().SetLocalScale(engine::math::One);
        vehicleModels.emplace_back(part);
    }
    // The slots start hidden, so the next ActiveVehicle decides: popped in on foot, left hidden
    // while climbing or landing unless the vehicle is always shown. Left as they were, a vehicle
    // mounted mid-climb would show until the climb ended and began again.
    for (const auto& point : GetVehicleSlots(vehicle->Slot)) {
        if (!point) continue;
        tween::KillAll(point->transform());
        point->SetActive(false);
    }
    vehicleActive = false;
    EnableIK(false);
}

void CharacterModelC::RemoveVehicle() {
    currentVehicle = nullptr;
    for (auto& part : vehicleModels)
        if (part) part->Recyle();
    // The parts now belong to the pool again, so the references are dropped to avoid recycling
    // them twice.
    vehicleModels.clear();
    if (animator) animator->ChangeVehicle(static_cast<int>(VehicleType::Foot));
    EnableIK(true);
}

void CharacterModelC::ActiveVehicle(bool value) {
    if (!currentVehicle) return;
    value = value || currentVehicle->AlwayTurnOn;
    if (value == vehicleActive) return;
    vehicleActive = value;
    for (const auto& point : GetVehicleSlots(currentVehicle->Slot)) {
        if (!point) continue;
        // Only this model's pop-ins: ending every "vehicle_scale" tween would leave another
        // model's (a shop preview's) vehicle stuck at nothing.
        tween::KillAll(point->transform());
        point->SetActive(value);
        if (!value) continue;
        point->transform().SetLocalScale(engine::math::Zero);
        tween::DOScale(point->transform(), engine::math::One, 0.3f).SetEase(tween::Ease::OutBack).SetId(vehicleTweenID);
    }
}

void CharacterModelC::EnableIK(bool isEnable) {
    if (fullBodyBipedIK) fullBodyBipedIK->SetEnabled(isEnable);
    // A rider's feet rest on the vehicle, not on the ground below it.
    if (auto* grounder = GetComponent<engine::FootGrounder>()) grounder->SetEnabled(isEnable);
}

void CharacterModelC::OnSpawn() {
    RecylableObject::OnSpawn();
    // Sets the state without firing the change trigger, so no transition is requested on a model
    // that has just been taken out.
    if (animator) animator->SetState(AnimationState::Idle);
}

void CharacterModelC::OnRecyle() {
    RecylableObject::OnRecyle();
    RemoveVehicle();
}
