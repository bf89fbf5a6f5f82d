// The game's one scene, a template: the singletons, the player, the cameras and the event system.
#pragma once

namespace engine {
class GameObject;
}

namespace GameScene {

constexpr const char* Path = "Scenes/Game";

// Places a live copy of the scene; none (with the load errors logged) when it does not load.
engine::GameObject* Load();

} // namespace GameScene
