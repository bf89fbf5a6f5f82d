// Seeds: content/Models/*.glb
//
// A glTF model (binary or text) as a mod or a download may hand the game: it reads to meshes whose
// every index names one of their vertices and whose every number is finite, or it is refused with
// a reason; never a crash, never a read outside its buffers.
#include "engine/render/Model.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void CheckMesh(const engine::Mesh* mesh) {
    if (!mesh) return;
    const engine::MeshData& d = mesh->Data();
    if (d.normals.size() != d.vertices.size() || d.colors.size() != d.vertices.size() || d.indices.size() % 3) std::abort();
    for (uint32_t i : d.indices)
        if (i >= d.vertices.size()) std::abort();
    for (const engine::Vector3& v : d.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const engine::Model::LoadResult loaded = engine::Model::Decode(bytes, "fuzz.glb");
    if (!loaded.model) {
        if (loaded.error.empty()) std::abort();
        return 0;
    }
    CheckMesh(loaded.model->WholeMesh().get());
    for (const engine::Model::Node& node : loaded.model->Nodes()) {
        CheckMesh(node.mesh.get());
        CheckMesh(loaded.model->NodeMesh(node.name).get());
    }
    return 0;
}
