// The sky: a blending skybox that cross-fades to each land's sky texture when the standing land
// changes. A new change during a fade jumps to the last target and fades on from there.
#pragma once

#include "engine/assets/ResourcePath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkyCubemap.h"
#include "engine/tween/Tween.h"
#include "extension/Singleton.h"

#include <memory>

class CustomBlenderC : public KeloExtension::Singleton<CustomBlenderC> {
public:
    float timeBlend = 1.5f; // seconds of a cross-fade
    std::shared_ptr<engine::Material> blendMaterial;
    std::shared_ptr<engine::Texture> defaultTexture;
    std::shared_ptr<engine::Texture> currentTexture;
    // Without a blend material one is made at start, showing a sky painted in these colours.
    engine::SkyColors defaultSky;

    void ChangeSkybox(std::shared_ptr<engine::Texture> tex);
    // The cubemap of the sky asset at `path` ("Skies/GreenPark"); none for an empty path or one
    // that does not load (the load logs why).
    static std::shared_ptr<engine::Texture> SkyTexture(const engine::ResourcePath& path);
    // Installs `blendMaterial` as the scene's sky.
    void Init();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("timeBlend", &CustomBlenderC::timeBlend).Range(0, engine::MaxContentSeconds).field("defaultSky", &CustomBlenderC::defaultSky);
    }

private:
    void Blend(float start, float end);
    engine::tween::Tween blendTween;
};
ENGINE_SERIALIZABLE(CustomBlenderC);
