/*
 * Turns the UI's draw list into screen quads for the renderer. EnsureRegistered hooks Draw into
 * the current renderer, and Draw then rebuilds the batches on each call, scales them to the output
 * size and submits them in order.
 */
#include "engine/ui/UIRenderPass.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawList.h"

#include <cmath>

namespace engine {
namespace {
Renderer* registeredWith = nullptr;
} // namespace

void UIRenderPass::EnsureRegistered() {
    Renderer* renderer = Renderer::Current();
    // Remembering the renderer, not just a flag, means a different one gets the pass too.
    if (!renderer || renderer == registeredWith) return;
    registeredWith = renderer;
    renderer->AddScreenPass(PassOrder, [](Renderer& r) { Draw(r); });
}

void UIRenderPass::Draw(Renderer& renderer) {
    static std::vector<UIDrawBatch> batches;
    static std::vector<ScreenVertex> vertices;
    UIDrawList::Build(batches);
    // The UI is laid out on the screen's size; the picture may be larger (a high-density window).
    const float sx = static_cast<float>(renderer.OutputWidth()) / static_cast<float>(Screen::Width());
    // An output 1600 high over a screen 800 high gives 2, so y = 100 lands at 200.
    const float sy = static_cast<float>(renderer.OutputHeight()) / static_cast<float>(Screen::Height());
    for (const UIDrawBatch& batch : batches) {
        if (batch.clip) {
            const UIRect& c = *batch.clip;
            renderer.SetScreenClip(static_cast<int>(std::floor(c.min.x * sx)), static_cast<int>(std::floor(c.min.y * sy)),
                                   static_cast<int>(std::ceil(c.size.x * sx)), static_cast<int>(std::ceil(c.size.y * sy)));
        } else {
            // Otherwise this batch would inherit the previous one's clip.
            renderer.ClearScreenClip();
        }
        vertices.clear();
        // The v axis is flipped on the way: 0.25 becomes 0.75.
        for (const UIVertex& v : batch.quads)
            vertices.push_back({v.position.x * sx, v.position.y * sy, v.uv.x, 1.0f - v.uv.y, v.color});
        renderer.DrawScreenQuads(batch.texture, vertices.data(), vertices.size());
    }
    renderer.ClearScreenClip();
}

} // namespace engine
