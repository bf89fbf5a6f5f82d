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

void CustomBlenderC::Blend(float start, float end) {
    blendTween.Kill();
    std::shared_ptr<engine::Material> material = blendMaterial;
    material->SetFloat("_BlendCubemaps", start);
    blendTween = engine::tween::Tween::To([material] { return material->GetFloat("_BlendCubemaps"); },
                                          [material](float v) { material->SetFloat("_BlendCubemaps", v); }, end,
                                          timeBlend)
                     .SetTarget(*this);
}

std::shared_ptr<engine::Texture> CustomBlenderC::SkyTexture(const engine::ResourcePath& path) {
    if (path.IsEmpty()) return nullptr;
    auto* sky = engine::Resources::Load<engine::SkyAsset>(path.path);
    return sky ? sky->Cubemap() : nullptr;
}
