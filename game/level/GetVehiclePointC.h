// A vehicle stand: a vehicle model the player can take and ride. Every stand hides while the
// player rides a vehicle and shows again once it is gone.
#pragma once

#include "engine/core/Event.h"
#include "game/data/VehicleDataC.h"
#include "game/level/GetPointC.h"

class GetVehiclePointC : public GetPointC {
public:
    VehicleDataC* currentVehicle = nullptr;

    int Price() const override { return currentVehicle ? currentVehicle->Price : 0; }
    std::string ID() const override { return currentVehicle ? currentVehicle->ID : std::string(); }
    std::string Name() const override { return currentVehicle ? currentVehicle->Name : std::string(); }
    std::string Description() const override { return currentVehicle ? currentVehicle->Description : std::string(); }
    engine::ResourcePath Avatar() const override {
        return currentVehicle ? currentVehicle->Avatar : engine::ResourcePath{};
    }
    void Init() override;
    // Mounts the vehicle on the player.
    void Get() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        GetPointC::Describe(f);
        f.field("currentVehicle", &GetVehiclePointC::currentVehicle);
    }

private:
    engine::EventToken equipToken, removeToken;
};
ENGINE_SERIALIZABLE(GetVehiclePointC);
