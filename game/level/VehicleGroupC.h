// An on-screen panel that offers the player a random vehicle; its button mounts it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/VehicleDataC.h"

#include <vector>

class VehicleGroupC : public engine::Component {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> getButton;
    std::vector<VehicleDataC*> vehicles;
    VehicleDataC* vehicle = nullptr; // the one on offer

    // Shows the panel with a random vehicle, unless the player already rides one.
    void GetNewVehicle();
    void Click();

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("avatarImage", &VehicleGroupC::avatarImage)
            .field("getButton", &VehicleGroupC::getButton)
            .field("vehicles", &VehicleGroupC::vehicles);
    }
};
ENGINE_SERIALIZABLE(VehicleGroupC);
