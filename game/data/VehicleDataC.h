// A vehicle (a hover bike, a jetpack...): offered by stands and the booster manager, never owned.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/data/BaseData.h"
#include "game/data/ShopTypes.h"

class VehicleDataC : public BaseData {
public:
    float avatarScale = 1;             // scale of the vehicle's icon
    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Normal;
    engine::Ref<KeloExtension::RecylableObject> Model;  // the template of one model part
    bool AlwayTurnOn = false;          // stays visible while climbing or landing
    bool IsFly = false;
    int Price = 0;                     // coins shown in offers
    int TimeUse = 0;                   // seconds of use

    static void Describe(engine::FieldList& f) {
        BaseData::Describe(f);
        f.field("avatarScale", &VehicleDataC::avatarScale).Range(0, 1000)
            .field("Type", &VehicleDataC::Type)
            .field("Slot", &VehicleDataC::Slot)
            .field("Model", &VehicleDataC::Model)
            .field("AlwayTurnOn", &VehicleDataC::AlwayTurnOn)
            .field("IsFly", &VehicleDataC::IsFly)
            .field("Price", &VehicleDataC::Price).Range(0, 1e9)
            .field("TimeUse", &VehicleDataC::TimeUse).Range(0, engine::MaxContentSeconds);
    }
};
ENGINE_SERIALIZABLE(VehicleDataC);
