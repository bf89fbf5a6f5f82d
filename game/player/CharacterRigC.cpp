/*
 * Builds a model in this component's body colour on waking and parents it to this object.
 */
#include "game/player/CharacterRigC.h"

#include "engine/core/GameObject.h"
#include "game/player/CharacterModelC.h"
#include "game/player/CharacterRig.h"

void CharacterRigC::Awake() {
    CharacterModelC* model = CharacterRig::Build(bodyColor, true);
    model->transform().SetParent(&transform(), false);
}
