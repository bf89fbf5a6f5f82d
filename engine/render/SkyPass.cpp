/*
 * Draws a cube around the camera, coloured from the sky material's two cubemaps. Initialise
 * compiles the program and uploads the cube; Draw sets the view and calls BindSky, which is static
 * so that other programs can take the same sky. Without a camera, the view's sky flag or a skybox
 * material, Draw returns before it changes any GL state.
 */
#include "engine/render/SkyPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

using namespace gl;

bool SkyPass::Initialise(std::string& error) {
    const std::string fragment = std::string(shaders::SkyColor) + shaders::SkyFragment;
    if (!program.Compile(context.gles, shaders::SkyVertex, fragment.c_str(), error)) return false;
    std::vector<float> vertices;
    const MeshData box = PrimitiveMesh::Box({2, 2, 2});
    AppendVertices(vertices, box, nullptr);
    cube.Upload(vertices, box.indices);
    return true;
}

void SkyPass::Release() {
    program.Release();
    cube.Release();
}

// Uniform calls act on the program in use, so the caller must make `program` current first. With
// no skybox material, nothing is bound or set.
void SkyPass::BindSky(RenderContext& context, ShaderProgram& program, int firstUnit) {
    const std::shared_ptr<Material>& material = RenderSettings::Skybox();
    if (!material) return;
    static const int tex = Material::PropertyToID("_Tex"), tex2 = Material::PropertyToID("_Tex2"),
                     blend = Material::PropertyToID("_BlendCubemaps"), tint = Material::PropertyToID("_Tint");
    // A missing texture or one of another kind falls back to the default sky, since a flat texture
    // cannot be bound to the cube map target.
    auto cubemap = [&](int id) {
        std::shared_ptr<Texture> t = material->GetTexture(id);
        return t && t->Kind() == TextureKind::Cubemap ? t : context.defaultSky;
    };
    ActiveTexture(TEXTURE0 + static_cast<GLenum>(firstUnit));
    BindTexture(TEXTURE_CUBE_MAP, context.gpu.TextureFor(cubemap(tex)));
    ActiveTexture(TEXTURE0 + static_cast<GLenum>(firstUnit + 1));
    BindTexture(TEXTURE_CUBE_MAP, context.gpu.TextureFor(cubemap(tex2)));
    ActiveTexture(TEXTURE0);
    Uniform1i(program["uSkyTex"], firstUnit);
    Uniform1i(program["uSkyTex2"], firstUnit + 1);
    Uniform1f(program["uSkyBlend"], material->GetFloat(blend, 0.0f));
    const Color t = material->GetColor(tint, Color::White());
    Uniform4f(program["uSkyTint"], t.r, t.g, t.b, t.a);
}

void SkyPass::Draw(const FrameView& view) {
    if (!view.camera || !view.sky || !RenderSettings::Skybox()) return;
    UseProgram(program.Id());
    Matrix4 viewRot = view.camera->ViewMatrix();
    // Dropping the translation keeps the cube centred on the camera, so moving never brings the
    // sky nearer.
    viewRot[3] = Vector4(0, 0, 0, 1);
    const Matrix4 vp = view.camera->ProjectionMatrix(view.aspect) * viewRot;
    UniformMatrix4fv(program["uViewRotProj"], 1, FALSE_, glm::value_ptr(vp));
    BindSky(context, program, 0);
    Enable(DEPTH_TEST);
    // LEQUAL accepts a fragment at exactly the depth already stored, such as the far plane in a
    // cleared buffer, where LESS would reject it.
    DepthFunc(LEQUAL);
    DepthMask(FALSE_);
    Disable(CULL_FACE);
    BindVertexArray(cube.vao);
    context.Draw(cube.count);
    BindVertexArray(0);
    // Depth writes must come back on, or later draws and depth clears would leave the buffer
    // unchanged.
    DepthMask(TRUE_);
    DepthFunc(LESS);
}

} // namespace engine
