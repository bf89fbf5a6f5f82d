/*
 * Looks the camera up once in Start, then copies its rotation every update.
 */
#include "game/level/FollowCameraObjectC.h"

#include "engine/render/Camera.h"

void FollowCameraObjectC::Start() {
    _camera = engine::Camera::Main();
}

void FollowCameraObjectC::Update() {
    if (_camera) transform().SetRotation(_camera->transform().Rotation());
}
