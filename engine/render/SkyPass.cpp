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
    if (!program.Compile(context.gles, shaders::SkyVertex, shaders::SkyFragment, error)) return false;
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

void SkyPass::Draw(const FrameView& view) {
    if (!view.camera || !view.sky) return;
    const std::shared_ptr<Material>& material = RenderSettings::Skybox();
    if (!material) return;
    static const int tex = Material::PropertyToID("_Tex"), tex2 = Material::PropertyToID("_Tex2"),
                     blend = Material::PropertyToID("_BlendCubemaps"), tint = Material::PropertyToID("_Tint");
    auto cubemap = [&](int id) {
        std::shared_ptr<Texture> t = material->GetTexture(id);
        return t && t->Kind() == TextureKind::Cubemap ? t : context.defaultSky;
    };
    UseProgram(program.Id());
    Matrix4 viewRot = view.camera->ViewMatrix();
    viewRot[3] = Vector4(0, 0, 0, 1);
    const Matrix4 vp = view.camera->ProjectionMatrix(view.aspect) * viewRot;
    UniformMatrix4fv(program["uViewRotProj"], 1, FALSE_, glm::value_ptr(vp));
    ActiveTexture(TEXTURE0);
    BindTexture(TEXTURE_CUBE_MAP, context.gpu.TextureFor(cubemap(tex)));
    ActiveTexture(TEXTURE0 + 1);
    BindTexture(TEXTURE_CUBE_MAP, context.gpu.TextureFor(cubemap(tex2)));
    ActiveTexture(TEXTURE0);
    Uniform1i(program["uTex"], 0);
    Uniform1i(program["uTex2"], 1);
    Uniform1f(program["uBlend"], material->GetFloat(blend, 0.0f));
    const Color t = material->GetColor(tint, Color::White());
    Uniform4f(program["uTint"], t.r, t.g, t.b, t.a);
    Enable(DEPTH_TEST);
    DepthFunc(LEQUAL);
    DepthMask(FALSE_);
    Disable(CULL_FACE);
    BindVertexArray(cube.vao);
    context.Draw(cube.count);
    BindVertexArray(0);
    DepthMask(TRUE_);
    DepthFunc(LESS);
}

} // namespace engine
