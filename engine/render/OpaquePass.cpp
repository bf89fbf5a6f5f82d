/*
 * Draws what the batcher has sorted out as opaque, testing bounds against the frustum of the
 * view's matrix. LitShading carries the shader state, so Begin must come before any model,
 * material or draw call. Batches go first, then the remaining items pass through DrawInRuns, which
 * calls back to draw them singly or as instances.
 */
#include "engine/render/OpaquePass.h"

#include "engine/render/DrawRuns.h"
#include "engine/render/Frustum.h"
#include "engine/render/LitShading.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StaticBatcher.h"

namespace engine {

using namespace gl;

void OpaquePass::Draw(const FrameView& view) {
    if (!view.camera) return;
    const Frustum frustum(view.viewProj);
    lit.Begin(view);
    // Set in full because other drawing changes it; OffscreenPicture's FXAA step, for one, leaves
    // depth testing and culling off.
    Enable(DEPTH_TEST);
    DepthFunc(LESS);
    DepthMask(TRUE_);
    Enable(CULL_FACE);
    CullFace(BACK);
    FrontFace(CW);
    Disable(BLEND);

    // One identity matrix serves all batches, so their vertices must already be in world space.
    lit.SetModel(Matrix4(1.0f));
    for (const auto& [key, b] : batcher.Batches()) {
        // Counted before culling, so batches out of view are included.
        context.stats.batchedRenderers += static_cast<int>(b.members.size());
        if (!frustum.Visible(b.bounds)) continue;
        lit.SetMaterial(*b.material);
        lit.SetReceiveShadows(b.shadows);
        BindVertexArray(b.gpu.vao);
        context.Draw(b.gpu.count);
    }
    context.stats.staticBatches = static_cast<int>(batcher.Batches().size());
    context.stats.individualRenderers = static_cast<int>(batcher.Opaque().size() + batcher.Transparent().size());
    // Starts at null because the batches may have left another material set; the first item
    // therefore always binds its own.
    const Material* bound = nullptr;
    auto bind = [&](const StaticBatcher::DrawItem& item) {
        if (item.material == bound) return;
        lit.SetMaterial(*item.material);
        bound = item.material;
    };
    DrawInRuns(
        batcher.Opaque(), instanceModels,
        [](const StaticBatcher::DrawItem& a, const StaticBatcher::DrawItem& b) {
            return a.material == b.material && a.renderer->ReceiveShadows() == b.renderer->ReceiveShadows();
        },
        [&](const StaticBatcher::DrawItem& item) { return frustum.Visible(item.renderer->WorldBounds()); },
        [&](const StaticBatcher::DrawItem& item) {
            bind(item);
            lit.DrawRenderer(item);
        },
        [&](const StaticBatcher::DrawItem& first, std::span<const Matrix4> models) {
            // Only the first item's material is bound for the whole group, so the matching test
            // above must keep differing materials apart.
            bind(first);
            lit.DrawInstances(first, models);
        });
    BindVertexArray(0);
}

} // namespace engine
