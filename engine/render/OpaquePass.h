// Draws the opaque meshes with depth: the static batches, then the unbatched renderers grouped by
// material, copies of one mesh in one call. Culled against the view.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderPass.h"

#include <vector>

namespace engine {

class LitShading;
class RenderContext;
class StaticBatcher;

class OpaquePass : public RenderPass {
public:
    OpaquePass(RenderContext& context, StaticBatcher& batcher, LitShading& lit) : context(context), batcher(batcher), lit(lit) {}

    bool Initialise(std::string&) override { return true; }
    void Draw(const FrameView& view) override;
    void Release() override {}

private:
    RenderContext& context;
    StaticBatcher& batcher;
    LitShading& lit;
    std::vector<Matrix4> instanceModels; // scratch
};

} // namespace engine
