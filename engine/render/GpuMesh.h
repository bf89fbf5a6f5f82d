// Triangles on the GPU: one vertex array of interleaved position, normal, uv and colour (12 floats
// a vertex) with 32-bit indices.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
struct MeshData;

struct GpuMesh {
    static constexpr int VertexFloats = 12;

    gl::GLuint vao = 0, vbo = 0, ibo = 0;
    gl::GLsizei count = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> source;

    void Upload(const std::vector<float>& vertices, const std::vector<uint32_t>& indices);
    void Release();
};

// Appends the mesh's vertices in GpuMesh's layout, moved to world space by `model` when given.
void AppendVertices(std::vector<float>& out, const MeshData& data, const Matrix4* model);
// The same into room for the mesh's every vertex (VertexFloats each) that the caller has made.
void WriteVertices(float* out, const MeshData& data, const Matrix4* model);

} // namespace engine
