/*
 * Loads the scene template from its fixed path and returns a new instance, leaving the template
 * itself unplaced.
 */
#include "game/flow/GameScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace GameScene {

engine::GameObject* Load() {
    engine::GameObject* scene = engine::Resources::Load<engine::GameObject>(Path);
    if (!scene) {
        engine::Log::Error(std::string("GameScene: the scene '") + Path + "' did not load");
        return nullptr;
    }
    return engine::Instantiate(*scene);
}

} // namespace GameScene
