// Draws what blends over the opaque scene and the sky, farthest first: transparent meshes, then
// the camera-facing and flat quads of particles, sprites and 3D text. Neither writes depth.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/render/QuadBuffer.h"
#include "engine/render/RenderPass.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class LitShading;
class RenderContext;
class StaticBatcher;
class Texture;

class TransparentPass : public RenderPass {
public:
    TransparentPass(RenderContext& context, StaticBatcher& batcher, LitShading& lit) : context(context), batcher(batcher), lit(lit) {}

    bool Initialise(std::string&) override { return true; }
    void Draw(const FrameView& view) override;
    void Release() override {}

private:
    // A run of quads that share one texture, sorted with the others by distance.
    struct QuadGroup {
        Texture* texture;
        float distance;
        int order;
        size_t first, count; // in quads
    };

    void DrawMeshes(const FrameView& view);
    void GatherQuads(const Camera& camera);
    void DrawQuads(const FrameView& view);
    void BeginGroup(Texture* texture, float distance, int order);
    void EndGroup();

    RenderContext& context;
    StaticBatcher& batcher;
    LitShading& lit;
    std::vector<QuadGroup> groups;
    std::vector<QuadVertex> ordered;
    std::vector<std::pair<Texture*, size_t>> runs; // texture, quad count
    std::vector<GlyphQuad> glyphs;                 // kept from text to text for its storage
};

} // namespace engine
