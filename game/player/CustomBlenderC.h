// The sky: a blending skybox that cross-fades to each land's sky texture when the standing land
// changes, with the sky's ambient light. A new change during a fade jumps to the last target and
// fades on from there.
#pragma once

#include "engine/assets/ResourcePath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkyCubemap.h"
#include "engine/tween/Tween.h"
#include "extension/Singleton.h"

#include <memory>
#include <optional>
#include <utility>

class CustomBlenderC : public KeloExtension::Singleton<CustomBlenderC> {
public:
    float timeBlend = 1.5f; // seconds of a cross-fade
    std::shared_ptr<engine::Material> blendMaterial;
    std::shared_ptr<engine::Texture> defaultTexture;
    std::shared_ptr<engine::Texture> currentTexture;
    // Without a blend material one is made at start, showing a sky painted in these colours.
    engine::SkyColors defaultSky;

    void ChangeSkybox(std::shared_ptr<engine::Texture> tex);
    // Cross-fades to the sky asset at `path` ("Skies/GreenPark"): its picture, as ChangeSkybox,
    // and its ambient light, over the same fade. Nothing for an empty path or one that does not load.
    void ChangeSky(const engine::ResourcePath& path);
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
    struct Ambient {
        engine::Color sky, ground;
    };
    // Fades the sky's picture, and the ambient light from `from` to `to` when given.
    void Blend(float start, float end, std::optional<std::pair<Ambient, Ambient>> light = std::nullopt);
    engine::tween::Tween blendTween;
};
ENGINE_SERIALIZABLE(CustomBlenderC);
