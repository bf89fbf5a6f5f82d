// Draws the UI canvases over the 3D scene, as the renderer's screen pass, when there is a
// renderer (never headless).
#pragma once

namespace engine {

class Renderer;

class UIRenderPass {
public:
    // Adds the pass to the current renderer once; does nothing without one.
    static void EnsureRegistered();
    static void Draw(Renderer& renderer);
    // The order among the renderer's screen passes.
    static constexpr int PassOrder = 100;
};

} // namespace engine
