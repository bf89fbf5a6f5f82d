/*
 * Feeds one shader program with what a lit mesh needs, from frame-wide values down to a single
 * object. Begin makes the program current and sets the frame's uniforms; the other setters and the
 * draw methods write to the current program, so they must follow Begin with no other program bound
 * in between. Texture units are shared out by fixed number: 0 surface, 1 and 2 sky, 3 sun shadow
 * map, 4 detail. Uniforms keep their values between draws, so what one object sets stays until it
 * is set again.
 */
#include "engine/render/LitShading.h"

#include "engine/core/GameObject.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/SkyPass.h"
#include "engine/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace engine {

using namespace gl;

bool LitShading::Initialise(std::string& error) {
    // The sky source goes in front because GLSL needs names declared before they are used.
    const std::string fragment = std::string(shaders::SkyColor) + shaders::LitFragment;
    return program.Compile(context.gles, shaders::LitVertex, fragment.c_str(), error);
}

void LitShading::Release() { program.Release(); }

void LitShading::Begin(const FrameView& view) {
    ShaderProgram& lit = program;
    UseProgram(lit.Id());
    UniformMatrix4fv(lit["uViewProj"], 1, FALSE_, glm::value_ptr(view.viewProj));
    Uniform1i(lit["uInstanced"], 0);
    Uniform1i(lit["uMainTex"], 0);
    Uniform1i(lit["uDetailTex"], 4);
    // Without a sun the shader still gets a unit direction, while the light colour stays black and
    // adds nothing to the ambient terms.
    Vector3 lightDir = math::Normalized({0.35f, -1.0f, 0.45f});
    Color lightColor{0, 0, 0, 1};
    if (Light* sun = Light::Sun()) {
        lightDir = math::Normalized(sun->Direction());
        const Color c = sun->LightColor();
        // Intensity is folded into the colour with no clamp here: 0.5 at intensity 3 is sent as
        // 1.5.
        lightColor = {c.r * sun->Intensity(), c.g * sun->Intensity(), c.b * sun->Intensity(), 1};
    }
    Uniform3f(lit["uLightDir"], lightDir.x, lightDir.y, lightDir.z);
    Uniform3f(lit["uLightColor"], lightColor.r, lightColor.g, lightColor.b);
    const Color sky = RenderSettings::AmbientSkyColor(), ground = RenderSettings::AmbientGroundColor();
    Uniform3f(lit["uAmbientSky"], sky.r, sky.g, sky.b);
    Uniform3f(lit["uAmbientGround"], ground.r, ground.g, ground.b);
    Uniform3f(lit["uCameraPos"], view.cameraPos.x, view.cameraPos.y, view.cameraPos.z);
    const Color fog = RenderSettings::FogColor();
    Uniform3f(lit["uFogColor"], fog.r, fog.g, fog.b);
    Uniform3f(lit["uFog"], RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(), RenderSettings::Fog() ? 1.0f : 0.0f);
    // The sky's cubemaps sit after the surface texture; they are named even without a sky, so no
    // two samplers of different kinds share a unit.
    Uniform1i(lit["uSkyTex"], 1);
    Uniform1i(lit["uSkyTex2"], 2);
    Uniform1f(lit["uSkyFog"], view.sky ? 1.0f : 0.0f);
    if (view.sky) SkyPass::BindSky(context, lit, 1);
    Uniform1f(lit["uSunShadow"], shadow.Active() ? 1.0f : 0.0f);
    Uniform1i(lit["uSunShadowMap"], 3);
    ActiveTexture(TEXTURE0 + 3);
    BindTexture(TEXTURE_2D, shadow.DepthTexture());
    ActiveTexture(TEXTURE0);
    UniformMatrix4fv(lit["uSunShadowMatrix"], 1, FALSE_, glm::value_ptr(shadow.WorldToMap()));
    Uniform1f(lit["uSunShadowOffset"], shadow.TexelSize() * 1.5f);
    Uniform1f(lit["uSunShadowTexel"], 1.0f / static_cast<float>(ShadowPass::MapSize));

    std::array<Vector4, 4> groundPoints{}, info{};
    int count = 0;
    for (DropShadow* s : DropShadow::All()) {
        // The shader arrays hold four shadows. Objects with no ground found or no strength left
        // are passed over without using a slot, so the first four that qualify, in list order, are
        // sent. Checking the count first saves ground probes whose result could not be used.
        if (count == 4) break;
        Vector3 hit;
        if (!s->FindGround(hit)) continue;
        const Vector3 pos = s->transform().Position();
        // An object at height 5 over ground at 2 gives 3; one below its hit point counts as 0.
        const float strength = s->StrengthAt(std::max(0.0f, pos.y - hit.y));
        if (strength <= 0) continue;
        groundPoints[static_cast<size_t>(count)] = {hit, std::max(0.01f, s->Radius())};
        info[static_cast<size_t>(count)] = {strength, pos.y + s->ProbeHeight(), 0, 0};
        ++count;
    }
    // Both arrays go up whole, zeros included; the count tells how many leading entries are
    // filled.
    Uniform1i(lit["uShadowCount"], count);
    Uniform4fv(lit["uShadowGround"], 4, glm::value_ptr(groundPoints[0]));
    Uniform4fv(lit["uShadowInfo"], 4, glm::value_ptr(info[0]));
}

void LitShading::SetMaterial(const Material& m) {
    static const int mainTex = Material::PropertyToID("_MainTex"), rim = Material::PropertyToID("_Rim"),
                     detailTex = Material::PropertyToID("_DetailTex"), detailScale = Material::PropertyToID("_DetailScale"),
                     detailStrength = Material::PropertyToID("_DetailStrength");
    const Color c = m.MainColor();
    Uniform4f(program["uColor"], c.r, c.g, c.b, c.a);
    const Vector2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
    Uniform4f(program["uMainST"], scale.x, scale.y, offset.x, offset.y);
    Uniform1f(program["uUnlit"], m.Shader() == "Unlit" ? 1.0f : 0.0f);
    Uniform1f(program["uRim"], m.GetFloat(rim, 0.0f));
    std::shared_ptr<Texture> tex = m.GetTexture(mainTex);
    // The surface sampler is 2D, so a cubemap cannot stand in for it; white leaves the material's
    // colour as it is when the two are multiplied.
    if (!tex || tex->Kind() != TextureKind::Texture2D) tex = context.white;
    ActiveTexture(TEXTURE0);
    BindTexture(TEXTURE_2D, context.gpu.TextureFor(tex));

    std::shared_ptr<Texture> detail = m.GetTexture(detailTex);
    const bool hasDetail = detail && detail->Kind() == TextureKind::Texture2D;
    // Strength 0 is how a material goes without detail. Unit 4 still gets white, replacing
    // whatever the previous material bound there.
    Uniform1f(program["uDetailStrength"], hasDetail ? m.GetFloat(detailStrength, 0.5f) : 0.0f);
    Uniform1f(program["uDetailScale"], m.GetFloat(detailScale, 0.5f));
    ActiveTexture(TEXTURE0 + 4);
    BindTexture(TEXTURE_2D, context.gpu.TextureFor(hasDetail ? detail : context.white));
    ActiveTexture(TEXTURE0);
}

void LitShading::SetModel(const Matrix4& model) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: with
    // scale (2, 1, 1) a normal's x is multiplied by 0.5. Taking the 3x3 part leaves translation
    // out.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
    UniformMatrix4fv(program["uModel"], 1, FALSE_, glm::value_ptr(model));
    UniformMatrix3fv(program["uNormalMat"], 1, FALSE_, glm::value_ptr(normalMat));
}

void LitShading::SetReceiveShadows(bool value) { Uniform1f(program["uReceiveShadows"], value ? 1.0f : 0.0f); }

// `models` must not be empty, since models[0] is read for the upload. Mesh and shadow flag come
// from `item` alone, so the copies drawn together have to agree on both.
void LitShading::DrawInstances(const StaticBatcher::DrawItem& item, std::span<const Matrix4> models) {
    SetReceiveShadows(item.renderer->ReceiveShadows());
    Uniform1i(program["uInstanced"], 1);
    UniformMatrix4fv(program["uModels"], static_cast<GLsizei>(models.size()), FALSE_, glm::value_ptr(models[0]));
    GpuMesh& gpu = context.gpu.MeshFor(item.renderer->SharedMesh());
    BindVertexArray(gpu.vao);
    context.DrawInstanced(gpu.count, static_cast<GLsizei>(models.size()));
    // Switched back so that a following DrawRenderer is not drawn as instances.
    Uniform1i(program["uInstanced"], 0);
}

void LitShading::DrawRenderer(const StaticBatcher::DrawItem& item) {
    SetReceiveShadows(item.renderer->ReceiveShadows());
    SetModel(item.renderer->transform().LocalToWorldMatrix());
    GpuMesh& gpu = context.gpu.MeshFor(item.renderer->SharedMesh());
    BindVertexArray(gpu.vao);
    context.Draw(gpu.count);
}

} // namespace engine
