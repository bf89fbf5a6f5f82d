// The controller's playground, made of what ships: the test land (Lands/TestLand), the game's
// player, input, cameras, event system, sun and sky (support/GameScenePieces.h), and the play
// screen (GUI/PlayGUIC) with its on-screen controls. The services, the land manager and the rest
// of the game's scene are left out, so nothing streams in around the land. Needs the shipped
// content folder.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "extension/gui/GUIController.h"
#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/player/PlayerC.h"
#include "game/screens/PlayGUIC.h"
#include "support/GameScenePieces.h"

namespace testsupport {

struct TestLandScene {
    engine::Ref<PlayerC> player;
    engine::Ref<engine::GameObject> ledge;    // top at y = 2.0, front face at z = 6
    engine::Ref<engine::GameObject> spring;   // centred at (-4, 0, 4)
    engine::Ref<engine::GameObject> wind;     // a volume pushing +x, centred at (5, 1, -4)
    engine::Ref<engine::GameObject> shuttle;  // moves between (0, 0.5, -10) and (0, 0.5, -18)
    engine::Ref<engine::CameraBrain> camera;
    engine::Ref<PlayGUIC> controls;
};

inline constexpr const char* TestLandPath = "Lands/TestLand";

// Empty when a piece does not load (the reason logged as an error).
inline TestLandScene LoadTestLand() {
    using namespace engine;
    TestLandScene scene;
    GameObject* land = Resources::Load<GameObject>(TestLandPath);
    // The gameplay manager alone, without the flow, music, boosters and scene loading beside it;
    // the player waits under it, asleep, until it stands on the land.
    GameObject* gameplayObject = GameObject::Create("Gameplay");
    gameplayObject->SetActive(false);
    auto* gameplay = gameplayObject->AddComponent<GameplayManagerC>();
    const auto copies = CopyFromGameScene({{"Gameplay/Player", &gameplayObject->transform()},
                                           {"MainCamera"},
                                           {"Sun"},
                                           {"Input"},
                                           {"Sky"},
                                           {"Cameras"},
                                           {"EventSystem"}});
    if (!land || !copies[0] || !copies[1]) {
        Log::Error("TestLandScene: the test land or the game's player and camera did not load");
        return scene;
    }
    // The tuning the game's own gameplay manager has.
    if (auto* shipped = Resources::Load<GameObject>(GameScene::Path)->transform().Find("Gameplay"))
        gameplay->configs = shipped->gameObject().GetComponent<GameplayManagerC>()->configs;
    scene.player = copies[0]->gameObject().GetComponent<PlayerC>();
    gameplay->player = scene.player;
    scene.camera = copies[1]->gameObject().GetComponent<CameraBrain>();

    GameObject* placed = Instantiate(*land);
    auto piece = [placed](const char* name) -> GameObject* {
        Transform* found = placed->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    };
    scene.ledge = piece("Ledge");
    scene.spring = piece("Spring");
    scene.wind = piece("Wind");
    scene.shuttle = piece("Shuttle");
    copies[0]->SetPosition(placed->GetComponent<LandC>()->PlayerStartPosition().Position());
    gameplayObject->SetActive(true);
    scene.player->SetIsActivated(true);
    scene.controls = KeloExtension::GUI::GUIController::Ins()->Open<PlayGUIC>();
    return scene;
}

} // namespace testsupport
