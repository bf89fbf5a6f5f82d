// Draws line segments after the transparent pass: every enabled LineRenderer, then, while debug
// drawing is on, the frame's gizmos (see Gizmos), once faintly through whatever hides them and
// once at full strength where they are in view. One draw call per kind; the segments are
// gathered into batches whose storage is made once, so a steady frame allocates nothing.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/LineBatch.h"
#include "engine/render/RenderPass.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class RenderContext;

class LinePass : public RenderPass {
public:
    static constexpr size_t SceneCapacity = 1 << 14; // segments of line renderers a frame

    explicit LinePass(RenderContext& context) : context(context) {}

    bool Initialise(std::string& error) override;
    void Draw(const FrameView& view) override;
    void Release() override;

    // Segments drawn in the last frame, line renderers and gizmos together.
    size_t DrawnSegments() const { return drawn; }

private:
    void Upload(const LineBatch& batch);
    void DrawBatch(const LineBatch& batch, float alpha);

    RenderContext& context;
    ShaderProgram program;
    gl::GLuint vao = 0, vbo = 0;
    LineBatch sceneLines{SceneCapacity};
    size_t drawn = 0;
};

} // namespace engine
