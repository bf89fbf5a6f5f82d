// Textured, coloured quads streamed to the GPU for particles, sprites, text and screen drawing:
// four corners a quad, drawn as two triangles each through one shared index buffer.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

#include <cstdint>
#include <vector>

namespace engine {

struct QuadVertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
};

uint8_t ColorByte(float v);

class QuadBuffer {
public:
    // Corners bottom-left a, bottom-right b, top-right c, top-left d; uv = (u0, v0, u1, v1) from
    // bottom-left to top-right. Appended to `Vertices()`.
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& uv, const Color& color);
    std::vector<QuadVertex>& Vertices() { return vertices; }

    // Sends `quads` (four corners each) to the GPU; `Bind` before drawing them.
    void Upload(const std::vector<QuadVertex>& quads);
    void Bind() const;
    void Release();

private:
    std::vector<QuadVertex> vertices;
    gl::GLuint vao = 0, vbo = 0, ibo = 0;
    size_t indexQuads = 0;
};

} // namespace engine
