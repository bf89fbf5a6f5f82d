// Sets the opacity of a renderer's material or of one material, leaving its colour alone, for
// panes and pieces that fade out and back in.
#pragma once

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

class RenderUltilities {
public:
    RenderUltilities() = delete;

    // Every material of the renderer, which gets its own copy first so shared ones stay opaque.
    static void SetAlpha(engine::MeshRenderer& renderer, float alpha);
    // "_BaseColor" keeps its red, green and blue and takes `alpha`.
    static void SetAlpha(engine::Material& material, float alpha);
};
