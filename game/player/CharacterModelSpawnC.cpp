/*
 * Spawns the chosen model from the pool under this object on waking, or nothing when none is set.
 */
#include "game/player/CharacterModelSpawnC.h"

#include "extension/PoolObjects.h"

void CharacterModelSpawnC::Awake() {
    if (model) KeloExtension::PoolObjects::Ins()->Spawn(model.Get(), &transform());
}
