// Scales a camera's orthographic size and field of view by how the screen's aspect differs from
// the one the camera was tuned for.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/player/CameraExtension.h"

namespace KeloExtension {

class AutoSizeCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 defaultScreen{1920, 1080};
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 5.0f;
    float defaultFieldOfView = 60.0f;

    void Awake() override;
    void UpdateSize();

    static void Describe(engine::FieldList& f) {
        f.field("defaultScreen", &AutoSizeCamera::defaultScreen).Range(1, 100000).field("matchType", &AutoSizeCamera::matchType);
    }
};
ENGINE_SERIALIZABLE(AutoSizeCamera);

} // namespace KeloExtension
