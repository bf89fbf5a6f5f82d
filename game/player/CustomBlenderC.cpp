/*
 * Keeps one skybox material with two texture slots and fades between them by moving a single blend
 * value. Each change puts the current texture in the first slot and the new one in the second,
 * runs the fade and records the new one as current for the next change. Start has to come first
 * when no material is set, as changes do nothing without one.
 */
#include "game/player/CustomBlenderC.h"

#include "engine/assets/Resources.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyAsset.h"

void CustomBlenderC::Start() {
    if (!blendMaterial) {
        if (!defaultTexture) defaultTexture = engine::SkyCubemap::Create(defaultSky, 32, "DefaultSky");
        blendMaterial = std::make_shared<engine::Material>("Skybox/Blended", "Sky");
        blendMaterial->SetTexture("_Tex", defaultTexture);
        blendMaterial->SetTexture("_Tex2", defaultTexture);
    }
    currentTexture = defaultTexture;
    Init();
}

void CustomBlenderC::OnDestroy() {
    blendTween.Kill();
    Singleton::OnDestroy();
}

void CustomBlenderC::Init() {
    if (blendMaterial) engine::RenderSettings::SetSkybox(blendMaterial);
}

void CustomBlenderC::ChangeSkybox(std::shared_ptr<engine::Texture> tex) {
    if (!blendMaterial) return;
    blendMaterial->SetTexture("_Tex", currentTexture);
    blendMaterial->SetTexture("_Tex2", tex);
    Blend(0, 1);
    currentTexture = std::move(tex);
}

void CustomBlenderC::ChangeSky(const engine::ResourcePath& path) {
    if (path.IsEmpty() || !blendMaterial) return;
    auto* sky = engine::Resources::Load<engine::SkyAsset>(path.path);
    if (!sky) return;
    // Read from the live settings, so a change made mid-fade eases the light on from its present
    // colour.
    const Ambient from{engine::RenderSettings::AmbientSkyColor(), engine::RenderSettings::AmbientGroundColor()};
    blendMaterial->SetTexture("_Tex", currentTexture);
    blendMaterial->SetTexture("_Tex2", sky->Cubemap());
    Blend(0, 1, std::make_pair(from, Ambient{sky->ambientSky, sky->ambientGround}));
    currentTexture = sky->Cubemap();
}

void CustomBlenderC::Blend(float start, float end, std::optional<std::pair<Ambient, Ambient>> light) {
    blendTween.Kill();
    // The fade's callbacks share ownership of the material instead of reaching it through this
    // component.
    std::shared_ptr<engine::Material> material = blendMaterial;
    auto write = [material, light, start, end](float v) {
        material->SetFloat("_BlendCubemaps", v);
        if (!light) return;
        // Equal ends would divide by zero, so they count as a finished fade.
        const float t = end == start ? 1.0f : (v - start) / (end - start);
        engine::RenderSettings::SetAmbientSkyColor(engine::math::Lerp(light->first.sky, light->second.sky, t));
        engine::RenderSettings::SetAmbientGroundColor(engine::math::Lerp(light->first.ground, light->second.ground, t));
    };
    // The tween reads its starting value from the material, which still holds 1 after a finished
    // fade.
    write(start);
    blendTween = engine::tween::Tween::To([material] { return material->GetFloat("_BlendCubemaps"); }, write, end, timeBlend)
                     .SetTarget(*this);
}

std::shared_ptr<engine::Texture> CustomBlenderC::SkyTexture(const engine::ResourcePath& path) {
    if (path.IsEmpty()) return nullptr;
    auto* sky = engine::Resources::Load<engine::SkyAsset>(path.path);
    return sky ? sky->Cubemap() : nullptr;
}
