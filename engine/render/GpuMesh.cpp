/*
 * Lays mesh attributes out as interleaved floats and hands them to GL. WriteVertices fills room
 * the caller has made, AppendVertices grows a vector and then calls it, and Upload sends such an
 * array with its indices and describes the layout to the vertex array. The order of the 12 floats
 * in WriteVertices and the offsets in Upload must change together.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>

namespace engine {

using namespace gl;

void GpuMesh::Upload(const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
    // The GL names are made once; later uploads replace the contents of the same buffers.
    if (!vao) {
        GenVertexArrays(1, &vao);
        GenBuffers(1, &vbo);
        GenBuffers(1, &ibo);
    }
    // Bound before the index buffer, because a vertex array records that binding.
    BindVertexArray(vao);
    BindBuffer(ARRAY_BUFFER, vbo);
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), STATIC_DRAW);
    BindBuffer(ELEMENT_ARRAY_BUFFER, ibo);
    BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), STATIC_DRAW);
    // 12 floats of 4 bytes make 48; the attributes start at bytes 0, 12, 24 and 32.
    constexpr GLsizei stride = VertexFloats * sizeof(float);
    EnableVertexAttribArray(0);
    VertexAttribPointer(0, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(0));
    EnableVertexAttribArray(1);
    VertexAttribPointer(1, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    EnableVertexAttribArray(2);
    VertexAttribPointer(2, 2, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    EnableVertexAttribArray(3);
    VertexAttribPointer(3, 4, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
    BindVertexArray(0);
    count = static_cast<GLsizei>(indices.size());
}

// Ends with all fields reset, so a second call does nothing and Upload may follow.
void GpuMesh::Release() {
    if (vao) DeleteVertexArrays(1, &vao);
    if (vbo) DeleteBuffers(1, &vbo);
    if (ibo) DeleteBuffers(1, &ibo);
    *this = GpuMesh{};
}

void AppendVertices(std::vector<float>& out, const MeshData& data, const Matrix4* model) {
    const size_t start = out.size();
    out.resize(start + data.vertices.size() * GpuMesh::VertexFloats);
    // The pointer is taken after the resize, which may have moved the storage.
    WriteVertices(out.data() + start, data, model);
}

void WriteVertices(float* f, const MeshData& data, const Matrix4* model) {
    const size_t count = data.vertices.size();
    if (!model && data.normals.size() == count && data.uv.size() == count && data.colors.size() == count) {
        // The common case, a mesh with every attribute kept as it is: a straight copy.
        static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float) && sizeof(Color) == 4 * sizeof(float));
        for (size_t i = 0; i < count; ++i, f += GpuMesh::VertexFloats) {
            std::memcpy(f, &data.vertices[i], 3 * sizeof(float));
            std::memcpy(f + 3, &data.normals[i], 3 * sizeof(float));
            std::memcpy(f + 6, &data.uv[i], 2 * sizeof(float));
            std::memcpy(f + 8, &data.colors[i], 4 * sizeof(float));
        }
        return;
    }
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMat = model ? glm::transpose(glm::inverse(glm::mat3(*model))) : glm::mat3(1.0f);
    for (size_t i = 0; i < data.vertices.size(); ++i, f += GpuMesh::VertexFloats) {
        Vector3 p = data.vertices[i];
        // Attributes shorter than the vertex list are filled in: up for the normal, then zero uv
        // and white.
        Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < data.uv.size() ? data.uv[i] : Vector2(0);
        const Color c = i < data.colors.size() ? data.colors[i] : Color::White();
        if (model) {
            p = Vector3(*model * Vector4(p, 1.0f));
            n = math::Normalized(normalMat * n);
        }
        const float vertex[GpuMesh::VertexFloats] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(vertex, vertex + GpuMesh::VertexFloats, f);
    }
}

} // namespace engine
