// A small land for trying and testing the player: flat ground, steps, a ledge wall to climb, a
// spring pad, a wind volume and a shuttle platform that carries the player, with the player, its
// follow camera, the on-screen controls and the managers it needs.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class CameraBrain;
}
class PlayerC;

struct TestLand {
    engine::Ref<PlayerC> player;
    engine::Ref<engine::GameObject> ledge;    // top at y = 2.0, front face at z = 6
    engine::Ref<engine::GameObject> spring;   // centred at (-4, 0, 4)
    engine::Ref<engine::GameObject> wind;     // a volume pushing +x, centred at (5, 1, -4)
    engine::Ref<engine::GameObject> shuttle;  // moves between (0, 0.5, -10) and (0, 0.5, -18)
    engine::Ref<engine::CameraBrain> camera;
};

// Builds the land in the scene; `withRenderer` adds meshes, lights and the sky (headless tests
// leave them out to stay light).
TestLand BuildTestLand(bool withRenderer = true);
