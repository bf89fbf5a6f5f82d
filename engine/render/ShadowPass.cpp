/*
 * Renders casters into a depth-only texture from the sun's side. Initialise has to succeed before
 * Draw can be used. Each frame Draw asks Fit for the sun's projection, then draws the merged
 * static batches, then the remaining opaque items singly or as instanced runs, and finally hands
 * the view's own framebuffer and viewport back. Fit also stores the matrix and texel size that the
 * accessors give to later passes, which have to run after this one and check Active first.
 */
#include "engine/render/ShadowPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticBatcher.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace engine {

using namespace gl;

namespace {

// How far above the fitted square casters may stand, and below it receivers, in metres.
constexpr float DepthReach = 60.0f;

} // namespace

// Stops before creating any OpenGL objects if the shader fails, with the reason from Compile in
// error. An incomplete framebuffer also returns false, but its objects stay until Release.
bool ShadowPass::Initialise(std::string& error) {
    if (!program.Compile(context.gles, shaders::ShadowVertex, shaders::ShadowFragment, error)) return false;
    GenTextures(1, &depthTexture);
    BindTexture(TEXTURE_2D, depthTexture);
    TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(DEPTH_COMPONENT24), MapSize, MapSize, 0, DEPTH_COMPONENT, UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth texture averages four depth tests: the first step of
    // the soft edge.
    TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, static_cast<GLint>(LINEAR));
    TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, static_cast<GLint>(LINEAR));
    // The shader's soft-edge taps can step past the border; clamping makes them read the edge
    // texels instead of wrapping to the opposite side.
    TexParameteri(TEXTURE_2D, TEXTURE_WRAP_S, static_cast<GLint>(CLAMP_TO_EDGE));
    TexParameteri(TEXTURE_2D, TEXTURE_WRAP_T, static_cast<GLint>(CLAMP_TO_EDGE));
    // A sampler2DShadow needs compare mode. With LEQUAL a lookup gives 1 when the point is no
    // farther from the sun than the stored depth, meaning lit.
    TexParameteri(TEXTURE_2D, TEXTURE_COMPARE_MODE, static_cast<GLint>(COMPARE_REF_TO_TEXTURE));
    TexParameteri(TEXTURE_2D, TEXTURE_COMPARE_FUNC, static_cast<GLint>(LEQUAL));
    GenFramebuffers(1, &framebuffer);
    BindFramebuffer(FRAMEBUFFER, framebuffer);
    FramebufferTexture2D(FRAMEBUFFER, DEPTH_ATTACHMENT, TEXTURE_2D, depthTexture, 0);
    // There is no colour attachment, so drawing to and reading from colour are both switched off;
    // desktop OpenGL 3.3 would otherwise call the framebuffer incomplete.
    const GLenum none = NONE;
    DrawBuffers(1, &none);
    ReadBuffer(NONE);
    const bool complete = CheckFramebufferStatus(FRAMEBUFFER) == FRAMEBUFFER_COMPLETE;
    BindFramebuffer(FRAMEBUFFER, 0);
    if (!complete) error = "the shadow map could not be made";
    return complete;
}

void ShadowPass::Release() {
    program.Release();
    if (framebuffer) DeleteFramebuffers(1, &framebuffer);
    if (depthTexture) DeleteTextures(1, &depthTexture);
    // Zeroed names keep a second Release from deleting them again.
    framebuffer = depthTexture = 0;
}

// Returns false without a camera, a sun that shines or a positive shadow distance. The stored
// matrix and texel size then keep their old values. The first drop shadow in the list sets the
// focus, and the camera position stands in when there is none.
bool ShadowPass::Fit(const FrameView& view, Matrix4& lightViewProj) {
    const Light* sun = Light::Sun();
    const float reach = RenderSettings::ShadowDistance();
    if (!view.camera || !sun || sun->Intensity() <= 0 || reach <= 0) return false;
    const Vector3 down = math::Normalized(sun->Direction());
    Vector3 focus = view.cameraPos;
    for (DropShadow* marked : DropShadow::All()) {
        focus = marked->transform().Position();
        break;
    }
    // Most of what is seen lies ahead of the player, so the square reaches ahead of it.
    Vector3 ahead = view.camera->transform().Forward();
    // Only the heading counts. Looking straight up or down leaves almost no length, and the check
    // below then skips the shift rather than normalize a near-zero vector. With a reach of 40 the
    // focus moves 20 metres ahead.
    ahead.y = 0;
    if (math::Magnitude(ahead) > 1e-3f) focus += math::Normalized(ahead) * (reach * 0.5f);

    const Quaternion rotation = sun->transform().Rotation();
    Matrix4 lightView = glm::mat4_cast(glm::inverse(rotation)) * glm::translate(Matrix4(1.0f), -(focus - down * DepthReach));
    // The square is twice the reach wide: a reach of 40 gives 80 / 2048, about 0.039 metres per
    // texel.
    texelSize = 2.0f * reach / static_cast<float>(MapSize);
    const Vector4 centre = lightView * Vector4(focus, 1.0f);
    const Vector3 snap{std::round(centre.x / texelSize) * texelSize - centre.x, std::round(centre.y / texelSize) * texelSize - centre.y, 0};
    lightView = glm::translate(Matrix4(1.0f), snap) * lightView;
    // The view starts DepthReach before the focus and the range is twice that, 0 to 120 metres, so
    // the focus sits halfway at 60.
    lightViewProj = glm::orthoLH_NO(-reach, reach, -reach, reach, 0.0f, DepthReach * 2.0f) * lightView;
    // From clip space (-1..1) to the map's texture coordinates and depth (0..1).
    const Matrix4 bias = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
    worldToMap = bias * lightViewProj;
    return true;
}

void ShadowPass::Draw(const FrameView& view) {
    Matrix4 lightViewProj;
    active = Fit(view, lightViewProj);
    if (!active) return;
    BindFramebuffer(FRAMEBUFFER, framebuffer);
    Viewport(0, 0, MapSize, MapSize);
    // A depth clear obeys the depth mask, so writing must be on before Clear or the last frame's
    // shadows would remain.
    DepthMask(TRUE_);
    Clear(DEPTH_BUFFER_BIT);
    Enable(DEPTH_TEST);
    DepthFunc(LESS);
    // Both sides cast, so open meshes (a flag, a plane) shade too; the slope-scaled offset and the
    // receivers' normal offset keep lit faces from shading themselves.
    Disable(CULL_FACE);
    Disable(BLEND);
    Enable(POLYGON_OFFSET_FILL);
    PolygonOffset(2.0f, 4.0f);
    UseProgram(program.Id());
    UniformMatrix4fv(program["uViewProj"], 1, FALSE_, glm::value_ptr(lightViewProj));
    // Culling uses the sun's volume, not the camera's, because an object outside the picture can
    // still cast a shadow into it.
    const Frustum frustum(lightViewProj);
    const Matrix4 identity(1.0f);
    // Batches are drawn with the identity, their vertices being in world space already. They go
    // before the single items, which overwrite uModel.
    UniformMatrix4fv(program["uModel"], 1, FALSE_, glm::value_ptr(identity));
    for (const auto& [key, b] : batcher.Batches()) {
        if (!frustum.Visible(b.bounds)) continue;
        BindVertexArray(b.gpu.vao);
        context.Draw(b.gpu.count);
    }
    Uniform1i(program["uInstanced"], 0);
    // Depth does not depend on material, so this pass lets any two items join a run. The instanced
    // callback draws the first item's mesh for the whole run.
    DrawInRuns(
        batcher.Opaque(), instanceModels, [](const StaticBatcher::DrawItem&, const StaticBatcher::DrawItem&) { return true; },
        [&](const StaticBatcher::DrawItem& item) { return frustum.Visible(item.renderer->WorldBounds()); },
        [&](const StaticBatcher::DrawItem& item) {
            UniformMatrix4fv(program["uModel"], 1, FALSE_, glm::value_ptr(item.renderer->transform().LocalToWorldMatrix()));
            GpuMesh& gpu = context.gpu.MeshFor(item.renderer->SharedMesh());
            BindVertexArray(gpu.vao);
            context.Draw(gpu.count);
        },
        [&](const StaticBatcher::DrawItem& first, std::span<const Matrix4> models) {
            Uniform1i(program["uInstanced"], 1);
            // The run must hold at least one matrix and no more than the 32 that uModels has room
            // for.
            UniformMatrix4fv(program["uModels"], static_cast<GLsizei>(models.size()), FALSE_, glm::value_ptr(models[0]));
            GpuMesh& gpu = context.gpu.MeshFor(first.renderer->SharedMesh());
            BindVertexArray(gpu.vao);
            context.DrawInstanced(gpu.count, static_cast<GLsizei>(models.size()));
            // The single-item callback does not set this flag itself, so it must be back at 0
            // before the next item.
            Uniform1i(program["uInstanced"], 0);
        });
    BindVertexArray(0);
    Disable(POLYGON_OFFSET_FILL);
    BindFramebuffer(FRAMEBUFFER, view.target);
    Viewport(0, 0, view.width, view.height);
}

} // namespace engine
