// Pieces of the game's scene (Scenes/Game) as it ships, for test beds that want the real player,
// cameras or input without the services and managers around them. The whole scene is copied at
// once under an inactive holder, where nothing wakes, so that references between the pieces taken
// (the player's camera) point at the copies; the rest of the copy is removed unwoken.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/flow/GameScene.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct GameScenePiece {
    const char* path;                       // from the scene's root: "Gameplay/Player"
    engine::Transform* parent = nullptr;    // where it goes; none: the scene's root
};

// The copies, in the order asked; none for a piece the scene lacks (logged as an error), and none
// at all when the scene does not load. A piece wakes when it lands under an active parent.
inline std::vector<engine::Transform*> CopyFromGameScene(const std::vector<GameScenePiece>& pieces) {
    using namespace engine;
    std::vector<Transform*> copies(pieces.size(), nullptr);
    GameObject* scene = Resources::Load<GameObject>(GameScene::Path);
    if (!scene) {
        Log::Error("CopyFromGameScene: the game's scene did not load");
        return copies;
    }
    GameObject* holder = GameObject::Create("GameSceneCopy");
    holder->SetActive(false);
    GameObject* copy = Instantiate(*scene, &holder->transform());
    for (size_t i = 0; i < pieces.size(); ++i) {
        copies[i] = copy->transform().Find(pieces[i].path);
        if (!copies[i]) Log::Error(std::string("CopyFromGameScene: the game's scene has no ") + pieces[i].path);
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        if (copies[i]) copies[i]->SetParent(pieces[i].parent, false);
    DestroyImmediate(holder);
    return copies;
}

} // namespace testsupport
