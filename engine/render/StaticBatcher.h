// Sorts the frame's mesh renderers into static batches (one merged mesh per material and shadow
// setting) and renderers drawn one by one. One that moves leaves its batch and is drawn on its own
// until it has kept still for `Renderer::SettleFrames` frames; one seen for the first time joins
// at once. Transparent renderers are never batched: they are drawn back to front.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;

class StaticBatcher {
public:
    struct Batch {
        std::shared_ptr<Material> material;
        bool shadows = true;
        std::vector<MeshRenderer*> members; // a member that left is null until the next gather ends
        bool dirty = true;
        bool holes = false;
        GpuMesh gpu;
        Bounds bounds;
    };
    using BatchKey = std::pair<uint64_t, bool>;

    struct DrawItem {
        MeshRenderer* renderer;
        Material* material;
        Mesh* mesh;
        float distance;
    };

    void Gather(const Vector3& cameraPos);
    void Release();

    const std::map<BatchKey, Batch>& Batches() const { return batches; }
    // Unbatched opaque renderers, by material, mesh and shadow setting; transparent ones,
    // farthest first.
    const std::vector<DrawItem>& Opaque() const { return opaque; }
    const std::vector<DrawItem>& Transparent() const { return transparent; }

private:
    struct Track {
        int instanceId = 0;
        uint64_t worldVersion = 0;
        uint64_t meshId = 0, meshVersion = 0, materialId = 0;
        bool shadows = true;
        bool transparent = false;
        int still = 0;
        bool batched = false;
        BatchKey key{};
        size_t memberSlot = 0; // in its batch's members
        uint64_t frameSeen = 0;
    };

    void RemoveFromBatch(MeshRenderer* r, Track& t);
    void CloseHoles(Batch& b);
    void Rebuild(Batch& b);

    std::map<BatchKey, Batch> batches;
    std::unordered_map<MeshRenderer*, Track> tracks;
    std::vector<DrawItem> opaque, transparent;
    // A rebuild's vertices and indices, kept for their storage: a piece that stops or starts
    // moving rebuilds its batch without allocating.
    std::vector<float> rebuildVertices;
    std::vector<uint32_t> rebuildIndices;
    uint64_t frame = 0;
};

} // namespace engine
