// Wears one hat on a character model, at the attachment point its slot names.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/RecylableObject.h"

#include <vector>

class HatDataC;

class HatManagerC : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> slots; // indexed by a hat's slot
    engine::Ref<KeloExtension::RecylableObject> currentHat;

    void ChangeHat(HatDataC* data);

    static void Describe(engine::FieldList& f) { f.field("slots", &HatManagerC::slots); }
};
ENGINE_SERIALIZABLE(HatManagerC);
