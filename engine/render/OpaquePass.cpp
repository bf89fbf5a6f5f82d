/*
 * Sets up depth-tested, unblended drawing, then draws the static batches and after them the
 * individual opaque renderers, skipping what lies outside the view frustum. Batches and draw items
 * come from the batcher, and shading state goes through the shared `lit` object, whose Begin runs
 * before its other calls.
 */
#include "engine/render/OpaquePass.h"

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
    Enable(DEPTH_TEST);
    DepthFunc(LESS);
    DepthMask(TRUE_);
    Enable(CULL_FACE);
    CullFace(BACK);
    FrontFace(CW);
    Disable(BLEND);

    // One identity matrix serves all the batches, so their vertices must already be in world
    // space.
    lit.SetModel(Matrix4(1.0f));
    for (const auto& [key, b] : batcher.Batches()) {
        context.stats.batchedRenderers += static_cast<int>(b.members.size());
        if (!frustum.Visible(b.bounds)) continue;
        lit.SetMaterial(*b.material);
        lit.SetReceiveShadows(b.shadows);
        BindVertexArray(b.gpu.vao);
        context.Draw(b.gpu.count);
    }
    context.stats.staticBatches = static_cast<int>(batcher.Batches().size());
    context.stats.individualRenderers = static_cast<int>(batcher.Opaque().size() + batcher.Transparent().size());
    // Tracks the last material set in this loop, so a run of items sharing one sets it once.
    const Material* bound = nullptr;
    for (const StaticBatcher::DrawItem& item : batcher.Opaque()) {
        if (!frustum.Visible(item.renderer->WorldBounds())) continue;
        if (item.material != bound) {
            lit.SetMaterial(*item.material);
            bound = item.material;
        }
        lit.DrawRenderer(item);
    }
    BindVertexArray(0);
}

} // namespace engine
