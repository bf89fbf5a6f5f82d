// A small scene built in code for looking at the renderer (and for the game until its first land
// exists): a ground, bright steps and platforms, a ramp, a capsule player in mid-jump with its drop
// shadow, a sun, a blended sky, a sparkle effect, a sprite and a 3D sign.
#pragma once

namespace engine {

class GameObject;
class Camera;

struct StandInScene {
    GameObject* ground = nullptr;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
};

StandInScene BuildStandInScene();

} // namespace engine
