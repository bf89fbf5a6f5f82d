// What the render passes share: the GPU caches, the quad stream and its program, the built-in
// textures and the frame's statistics. Draws through `Draw` are counted in the statistics.
#pragma once

#include "engine/render/GpuCache.h"
#include "engine/render/QuadBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

class RenderContext {
public:
    explicit RenderContext(bool gles) : gles(gles) {}

    // Compiles the quad program and paints the built-in textures.
    bool Initialise(std::string& error);
    void Release();

    // Triangles of the bound vertex array, from index `firstIndex`.
    void Draw(gl::GLsizei indexCount, size_t firstIndex = 0);
    // `instances` copies of the bound mesh in one draw call.
    void DrawInstanced(gl::GLsizei indexCount, gl::GLsizei instances);
    // The owner of a texture the quads refer to by pointer, to upload it (white if unknown).
    std::shared_ptr<Texture> Owner(Texture* texture) const;

    const bool gles;
    GpuCache gpu;
    QuadBuffer quads;
    ShaderProgram quadProgram;
    RenderStats stats;
    std::shared_ptr<Texture> white, dot, defaultSky;
};

} // namespace engine
