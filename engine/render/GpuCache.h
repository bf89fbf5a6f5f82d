// The GPU copies of meshes and textures, made on first use and remade when their source changes
// (by version). Copies whose source is gone are freed by `Sweep`.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GpuMesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

class GpuCache {
public:
    GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
    // A 2D texture or a cubemap, by the texture's kind.
    gl::GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    void Sweep();
    void Release();

private:
    struct GpuTexture {
        gl::GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<Texture> source;
    };

    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::vector<float> vertexScratch; // kept between uploads: a mesh remade every frame costs no allocation
    std::unordered_map<uint64_t, GpuTexture> textures;
};

} // namespace engine
