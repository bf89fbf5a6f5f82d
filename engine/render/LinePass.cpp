/*
 * Turns line batches into GL draws through one small shader, one vertex array and one vertex
 * buffer. Initialise fixes the vertex layout once; Draw then refills the same buffer for each
 * batch, so Upload has to come before the DrawBatch calls that read it. Draw alone sets blending
 * and depth state, and puts back depth writes, the depth function and blending when it has drawn.
 */
#include "engine/render/LinePass.h"

#include "engine/render/Gizmos.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderContext.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine {

using namespace gl;

namespace {

constexpr GLenum Lines = 0x0001;

constexpr const char* LineVertexShader = R"(
uniform mat4 uViewProj;
uniform float uAlpha;
in vec3 aPos;
in vec4 aColor;
out vec4 vColor;
void main() {
    vColor = vec4(aColor.rgb, aColor.a * uAlpha);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr const char* LineFragmentShader = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Seen through what hides it: enough to follow a route behind a wall, faint enough to tell apart.
constexpr float HiddenAlpha = 0.3f;

} // namespace

bool LinePass::Initialise(std::string& error) {
    if (!program.Compile(context.gles, LineVertexShader, LineFragmentShader, error)) return false;
    GenVertexArrays(1, &vao);
    GenBuffers(1, &vbo);
    BindVertexArray(vao);
    BindBuffer(ARRAY_BUFFER, vbo);
    EnableVertexAttribArray(0);
    // The pointer calls record the buffer bound at that moment in the vertex array, so vbo must be
    // bound first. Slots 0 and 3 have to match the locations of aPos and aColor in the program.
    VertexAttribPointer(0, 3, FLOAT, FALSE_, sizeof(LineVertex), reinterpret_cast<const void*>(offsetof(LineVertex, position)));
    EnableVertexAttribArray(3);
    // TRUE_ normalises the bytes: a packed 255 reaches the shader as 1.0, and 51 as 0.2.
    VertexAttribPointer(3, 4, UNSIGNED_BYTE, TRUE_, sizeof(LineVertex), reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    BindVertexArray(0);
    BindBuffer(ARRAY_BUFFER, 0);
    return true;
}

void LinePass::Release() {
    program.Release();
    if (vbo) DeleteBuffers(1, &vbo);
    if (vao) DeleteVertexArrays(1, &vao);
    vbo = vao = 0;
}

void LinePass::Upload(const LineBatch& batch) {
    BindBuffer(ARRAY_BUFFER, vbo);
    // A fresh store each time: the driver need not wait for the last frame's draw.
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(LineVertex)),
               batch.Vertices().data(), STREAM_DRAW);
}

void LinePass::DrawBatch(const LineBatch& batch, float alpha) {
    Uniform1f(program["uAlpha"], alpha);
    DrawArrays(Lines, 0, static_cast<GLsizei>(batch.Vertices().size()));
    ++context.stats.drawCalls;
}

void LinePass::Draw(const FrameView& view) {
    drawn = 0;
    if (!view.camera) return;
    sceneLines.Clear();
    for (const LineRenderer* line : LineRenderer::All())
        if (line) line->AppendTo(sceneLines);
    const LineBatch* gizmos = Gizmos::Enabled() && Gizmos::Lines().Segments() > 0 ? &Gizmos::Lines() : nullptr;
    if (sceneLines.Segments() == 0 && !gizmos) return;

    UseProgram(program.Id());
    UniformMatrix4fv(program["uViewProj"], 1, FALSE_, glm::value_ptr(view.viewProj));
    BindVertexArray(vao);
    Enable(BLEND);
    BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
    // Lines are tested against the scene's depth but write none, so one line never hides a later
    // one.
    DepthMask(FALSE_);
    Enable(DEPTH_TEST);
    DepthFunc(LEQUAL);
    if (sceneLines.Segments() > 0) {
        Upload(sceneLines);
        DrawBatch(sceneLines, 1);
        drawn += sceneLines.Segments();
    }
    if (gizmos) {
        Upload(*gizmos);
        // Both draws read the one upload. A gizmo of alpha 0.5 is blended at 0.15 along its whole
        // length, then again at 0.5 where the depth test passes.
        Disable(DEPTH_TEST);
        DrawBatch(*gizmos, HiddenAlpha);
        Enable(DEPTH_TEST);
        DrawBatch(*gizmos, 1);
        drawn += gizmos->Segments();
    }
    BindVertexArray(0);
    BindBuffer(ARRAY_BUFFER, 0);
    DepthFunc(LESS);
    DepthMask(TRUE_);
    Disable(BLEND);
}

} // namespace engine
