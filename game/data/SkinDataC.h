// A skin: a shop item that dresses the character in another model.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/data/ShopDataC.h"

class SkinDataC : public ShopDataC {
public:
    // The character model's template (a pooled object).
    engine::Ref<KeloExtension::RecylableObject> ModelPrefab;

    static void Describe(engine::FieldList& f) {
        ShopDataC::Describe(f);
        f.field("ModelPrefab", &SkinDataC::ModelPrefab);
    }
};
ENGINE_SERIALIZABLE(SkinDataC);
