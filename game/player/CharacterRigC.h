// Builds the primitive character model (CharacterRig) under its object when it wakes, so a
// template can hold a player whose model is made in code. Put it before the CharacterGraphicC
// that wears the model.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/math/Math.h"

class CharacterRigC : public engine::Component {
public:
    engine::Color bodyColor{0.9f, 0.2f, 0.2f, 1};

    void Awake() override;

    static void Describe(engine::FieldList& f) { f.field("bodyColor", &CharacterRigC::bodyColor); }
};
ENGINE_SERIALIZABLE(CharacterRigC);
