// Puts a character model under its object when it wakes, taken from the pool, so that the player's
// graphic wears a model before the saved skin is known. Put it before the CharacterGraphicC that
// wears the model.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/player/CharacterModelC.h"

class CharacterModelSpawnC : public engine::Component {
public:
    engine::Ref<CharacterModelC> model; // a character model template

    void Awake() override;

    static void Describe(engine::FieldList& f) { f.field("model", &CharacterModelSpawnC::model); }
};
ENGINE_SERIALIZABLE(CharacterModelSpawnC);
