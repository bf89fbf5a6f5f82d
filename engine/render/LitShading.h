// The lit surface shader the opaque and transparent passes draw meshes with: the sun and its
// shadow map, ambient light from sky and ground, distance fog and the drop shadows under marked
// objects.
#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StaticBatcher.h"

#include <span>
#include <string>

namespace engine {

class Material;
class RenderContext;
class ShadowPass;

class LitShading {
public:
    LitShading(RenderContext& context, const ShadowPass& shadow) : context(context), shadow(shadow) {}

    bool Initialise(std::string& error);
    void Release();

    // Binds the program with this frame's camera, light, fog and drop shadows.
    void Begin(const FrameView& view);
    void SetMaterial(const Material& material);
    void SetModel(const Matrix4& model);
    void SetReceiveShadows(bool value);
    // One renderer on its own, with its own transform (its material already set).
    void DrawRenderer(const StaticBatcher::DrawItem& item);
    // Copies of `item`'s mesh at `models` (at most `shaders::MaxInstances`), in one call.
    void DrawInstances(const StaticBatcher::DrawItem& item, std::span<const Matrix4> models);

private:
    RenderContext& context;
    const ShadowPass& shadow;
    ShaderProgram program;
};

} // namespace engine
