/*
 * Collects coloured, textured quads as vertices and streams them to the GPU. Quads are four
 * consecutive vertices each, drawn as two triangles through an index buffer that is kept between
 * uploads. GL objects are created by the first Upload, so it must come before a useful Bind, and
 * Release returns the buffer to its initial state.
 */
#include "engine/render/QuadBuffer.h"

#include <algorithm>

namespace engine {

using namespace gl;

// Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128, and 1 stays 255.
uint8_t ColorByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

// `uv` holds two opposite corners: (x, y) goes to a and (z, w) to c, with b and d mixing them.
void QuadBuffer::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& uv,
                         const Color& color) {
    const uint8_t r = ColorByte(color.r), g = ColorByte(color.g), bl = ColorByte(color.b), al = ColorByte(color.a);
    vertices.push_back({a.x, a.y, a.z, uv.x, uv.y, r, g, bl, al});
    vertices.push_back({b.x, b.y, b.z, uv.z, uv.y, r, g, bl, al});
    vertices.push_back({c.x, c.y, c.z, uv.z, uv.w, r, g, bl, al});
    vertices.push_back({d.x, d.y, d.z, uv.x, uv.w, r, g, bl, al});
}

void QuadBuffer::Upload(const std::vector<QuadVertex>& quads) {
    if (!vao) {
        GenVertexArrays(1, &vao);
        GenBuffers(1, &vbo);
        GenBuffers(1, &ibo);
        BindVertexArray(vao);
        BindBuffer(ARRAY_BUFFER, vbo);
        // The offsets below require QuadVertex to be laid out as three floats, two floats and four
        // colour bytes.
        constexpr GLsizei stride = sizeof(QuadVertex);
        EnableVertexAttribArray(0);
        VertexAttribPointer(0, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(0));
        EnableVertexAttribArray(2);
        VertexAttribPointer(2, 2, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        EnableVertexAttribArray(3);
        VertexAttribPointer(3, 4, UNSIGNED_BYTE, TRUE_, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
        // The vertex array remembers this binding, so Bind alone brings the indices back.
        BindBuffer(ELEMENT_ARRAY_BUFFER, ibo);
    }
    BindVertexArray(vao);
    const size_t count = quads.size() / 4;
    if (count > indexQuads) {
        // The index pattern depends only on the quad's number, so it is rebuilt only to grow, at
        // least doubling to make that rare: from 100, a count of 120 gives 200. Quad 1 uses 4, 5,
        // 6 and 4, 6, 7.
        indexQuads = std::max<size_t>(count, indexQuads * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexQuads * 6);
        for (uint32_t q = 0; q < indexQuads; ++q) indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        BindBuffer(ELEMENT_ARRAY_BUFFER, ibo);
        BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), STATIC_DRAW);
    }
    BindBuffer(ARRAY_BUFFER, vbo);
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)), quads.data(), STREAM_DRAW);
    BindVertexArray(0);
}

void QuadBuffer::Bind() const { BindVertexArray(vao); }

void QuadBuffer::Release() {
    if (!vao) return;
    DeleteVertexArrays(1, &vao);
    DeleteBuffers(1, &vbo);
    DeleteBuffers(1, &ibo);
    vao = vbo = ibo = 0;
    // Without this reset, the next Upload could take its new, empty index buffer for a filled one.
    indexQuads = 0;
}

} // namespace engine
