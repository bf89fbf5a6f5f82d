// A hat: a shop item worn at one slot of the character model.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/data/ShopDataC.h"
#include "game/data/ShopTypes.h"

class HatDataC : public ShopDataC {
public:
    HatSlot Slot = HatSlot::Hat;
    engine::Ref<KeloExtension::RecylableObject> ModelPrefab;  // the hat model's template

    static void Describe(engine::FieldList& f) {
        ShopDataC::Describe(f);
        f.field("Slot", &HatDataC::Slot).field("ModelPrefab", &HatDataC::ModelPrefab);
    }
};
ENGINE_SERIALIZABLE(HatDataC);
