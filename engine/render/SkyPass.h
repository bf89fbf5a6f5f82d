// Draws the scene's sky material ("_Tex", "_Tex2" blended by "_BlendCubemaps", tinted by "_Tint")
// behind everything the opaque pass left empty.
#pragma once

#include "engine/render/GpuMesh.h"
#include "engine/render/RenderPass.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class RenderContext;

class SkyPass : public RenderPass {
public:
    explicit SkyPass(RenderContext& context) : context(context) {}

    bool Initialise(std::string& error) override;
    void Draw(const FrameView& view) override;
    void Release() override;

    // Binds the sky material's two cubemaps to texture units `firstUnit` and the next, with the
    // blend and tint, for a program that reads `SkyColor`.
    static void BindSky(RenderContext& context, ShaderProgram& program, int firstUnit);

private:
    RenderContext& context;
    ShaderProgram program;
    GpuMesh cube;
};

} // namespace engine
