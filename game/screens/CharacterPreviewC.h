// The shop's picture of the character: a stage far below the course where the previewed model
// stands, a camera of its own drawing it into a texture, and the UI image that shows it. The
// camera draws only while the screen holding the preview is open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <memory>

class CharacterPreviewC : public engine::Component {
public:
    engine::Ref<engine::Image> image;       // shows what the camera draws
    engine::Vector3 stagePosition{0, -4000, 0}; // out of sight of the game's camera
    engine::Vector2 textureSize{640, 512};  // pixels, stretched over the image
    float cameraDistance = 5.0f;            // metres in front of the model
    float cameraHeight = 1.15f;             // metres above its feet, looking level: hats included
    float fieldOfView = 30;
    float turnSpeed = 25;                   // degrees a second of real time, so it turns on a paused game too

    // Where the previewed model goes.
    engine::Transform& Stage();
    engine::Camera* PreviewCamera() const { return camera.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("image", &CharacterPreviewC::image)
            .field("stagePosition", &CharacterPreviewC::stagePosition).Range(-1e6, 1e6)
            .field("textureSize", &CharacterPreviewC::textureSize).Range(16, 2048)
            .field("cameraDistance", &CharacterPreviewC::cameraDistance).Range(0.1, 100)
            .field("cameraHeight", &CharacterPreviewC::cameraHeight).Range(-100, 100)
            .field("fieldOfView", &CharacterPreviewC::fieldOfView).Range(1, 179)
            .field("turnSpeed", &CharacterPreviewC::turnSpeed).Range(-3600, 3600);
    }

private:
    void Build();

    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::GameObject> turntable;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::Texture> texture;
};
ENGINE_SERIALIZABLE(CharacterPreviewC);
