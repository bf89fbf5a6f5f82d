// A billboard: keeps its world rotation equal to the main camera's, so signs and sprites always
// face the player's view.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

class FollowCameraObjectC : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera; // the main camera when this started
};
ENGINE_SERIALIZABLE(FollowCameraObjectC);
