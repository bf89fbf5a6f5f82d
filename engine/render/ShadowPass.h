// Draws the opaque meshes' depth as the sun sees them into a shadow map, for the lit shader to
// test against with soft (percentage-closer filtered) edges. The map covers a square around the
// object with a drop shadow (the player), reaching ahead in the camera's direction, of
// RenderSettings::ShadowDistance metres; it moves in whole texels so still shadows do not shimmer.
#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/ShaderProgram.h"

#include <vector>

namespace engine {

class RenderContext;
class StaticBatcher;

class ShadowPass : public RenderPass {
public:
    static constexpr int MapSize = 2048;

    ShadowPass(RenderContext& context, StaticBatcher& batcher) : context(context), batcher(batcher) {}

    bool Initialise(std::string& error) override;
    void Draw(const FrameView& view) override;
    void Release() override;

    // Whether this frame has a sun shadow; when it has, world points map to the shadow map's
    // texture coordinates and depth through `WorldToMap`.
    bool Active() const { return active; }
    const Matrix4& WorldToMap() const { return worldToMap; }
    // One texel of the map, in world metres.
    float TexelSize() const { return texelSize; }
    gl::GLuint DepthTexture() const { return depthTexture; }

private:
    bool Fit(const FrameView& view, Matrix4& lightViewProj);

    RenderContext& context;
    StaticBatcher& batcher;
    ShaderProgram program;
    std::vector<Matrix4> instanceModels; // scratch
    gl::GLuint framebuffer = 0, depthTexture = 0;
    bool active = false;
    Matrix4 worldToMap{1.0f};
    float texelSize = 0;
};

} // namespace engine
