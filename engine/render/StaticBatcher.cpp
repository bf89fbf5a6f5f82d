/*
 * Once a frame `Gather` compares each renderer that has indices with what its `Track` recorded
 * last time, moves it into or out of a batch and lists the rest for single draws. Leaving a batch
 * only nulls a slot; later in the same gather `CloseHoles` packs the members and `Rebuild` bakes
 * them in world space into one GPU mesh. Tracks and batches point at each other through batch key
 * and member slot, so both must change together.
 */
#include "engine/render/StaticBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

// Compares `r` but never dereferences it, so it also works for a renderer that has already been
// destroyed.
void StaticBatcher::RemoveFromBatch(MeshRenderer* r, Track& t) {
    if (!t.batched) return;
    auto it = batches.find(t.key);
    // A hole, closed once per gather: a land of N pieces leaves in N steps, not N squared.
    if (it != batches.end() && t.memberSlot < it->second.members.size() && it->second.members[t.memberSlot] == r) {
        it->second.members[t.memberSlot] = nullptr;
        it->second.holes = true;
        it->second.dirty = true;
    }
    t.batched = false;
}

void StaticBatcher::Gather(const Vector3& cameraPos) {
    ++frame;
    opaque.clear();
    transparent.clear();
    const std::shared_ptr<Material> fallback = DefaultMaterial();
    for (MeshRenderer* r : MeshRenderer::All()) {
        const std::shared_ptr<Mesh> mesh = r->SharedMesh();
        // A renderer skipped here keeps its old `frameSeen`, so the sweep over `tracks` below
        // takes it out of its batch.
        if (!mesh || mesh->Data().indices.empty()) continue;
        const std::shared_ptr<Material>& material = r->sharedMaterial() ? r->sharedMaterial() : fallback;
        auto [it, inserted] = tracks.try_emplace(r);
        Track& t = it->second;
        // Tracks are keyed by address, which a new renderer may inherit from a destroyed one; the
        // instance id tells them apart, and the newcomer counts as first seen.
        if (!inserted && t.instanceId != r->GetInstanceID()) {
            RemoveFromBatch(r, t);
            inserted = true;
        }
        const uint64_t wv = r->transform().WorldVersion();
        const bool changed = inserted || t.worldVersion != wv || t.meshId != mesh->Id() || t.meshVersion != mesh->Version() ||
                             t.materialId != material->Id() || t.shadows != r->ReceiveShadows() ||
                             t.transparent != material->IsTransparent();
        if (changed) {
            // Must come before the new `Track` is assigned, which wipes the key and slot that lead
            // to the old place.
            RemoveFromBatch(r, t);
            // Something seen for the first time (a land just placed) is taken as still until it
            // moves, so a new land is batched from its first frame.
            t = Track{r->GetInstanceID(), wv, mesh->Id(), mesh->Version(), material->Id(), r->ReceiveShadows(),
                      material->IsTransparent(), inserted ? Renderer::SettleFrames : 0};
        } else {
            ++t.still;
        }
        t.frameSeen = frame;
        // If `SettleFrames` were 3, a renderer that moved in frame 10 would have `still` at 0
        // there and 3 in frame 13, and be batched then.
        if (!t.batched && !t.transparent && t.still >= Renderer::SettleFrames) {
            t.key = {material->Id(), t.shadows};
            Batch& b = batches[t.key];
            if (!b.material) {
                b.material = material;
                b.shadows = t.shadows;
            }
            t.memberSlot = b.members.size();
            b.members.push_back(r);
            b.dirty = true;
            t.batched = true;
        }
        if (t.batched) continue;
        const float distance = math::Distance(r->WorldBounds().Center(), cameraPos);
        (t.transparent ? transparent : opaque).push_back({r, material.get(), mesh.get(), distance});
    }
    // Has to finish before the batches are rebuilt: `Rebuild` dereferences its members, so
    // destroyed renderers must be gone by then.
    for (auto it = tracks.begin(); it != tracks.end();) {
        if (it->second.frameSeen != frame) {
            RemoveFromBatch(it->first, it->second);
            it = tracks.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = batches.begin(); it != batches.end();) {
        Batch& b = it->second;
        // Comes first because `Rebuild` does not expect null members, and a batch that everyone
        // left is only found empty once packed.
        if (b.holes) CloseHoles(b);
        if (b.members.empty()) {
            b.gpu.Release();
            it = batches.erase(it);
            continue;
        }
        if (b.dirty) Rebuild(b);
        ++it;
    }
    // By material, then by mesh: copies of one mesh can be drawn in one call.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.renderer->ReceiveShadows() < b.renderer->ReceiveShadows();
    });
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

// Packs in place and keeps the tracks in step: {p, null, q} becomes {p, q}, and the track of q
// goes from slot 2 to 1.
void StaticBatcher::CloseHoles(Batch& b) {
    size_t kept = 0;
    for (MeshRenderer* m : b.members) {
        if (!m) continue;
        if (auto tr = tracks.find(m); tr != tracks.end()) tr->second.memberSlot = kept;
        b.members[kept++] = m;
    }
    b.members.resize(kept);
    b.holes = false;
}

void StaticBatcher::Rebuild(Batch& b) {
    std::vector<float>& vertices = rebuildVertices;
    std::vector<uint32_t>& indices = rebuildIndices;
    vertices.clear();
    indices.clear();
    bool first = true;
    for (MeshRenderer* r : b.members) {
        const std::shared_ptr<Mesh> mesh = r->SharedMesh();
        if (!mesh) continue;
        // Mesh indices count from 0, so they are shifted past the vertices already merged: after
        // 24 vertices, index 2 becomes 26.
        const uint32_t base = static_cast<uint32_t>(vertices.size() / GpuMesh::VertexFloats);
        const Matrix4& model = r->transform().LocalToWorldMatrix();
        AppendVertices(vertices, mesh->Data(), &model);
        for (uint32_t i : mesh->Data().indices) indices.push_back(base + i);
        const Bounds wb = r->WorldBounds();
        if (first) b.bounds = wb;
        else b.bounds.Encapsulate(wb);
        first = false;
    }
    b.gpu.Upload(vertices, indices);
    b.dirty = false;
}

// With `tracks` empty, the next `Gather` takes every renderer as first seen and batches the opaque
// ones at once.
void StaticBatcher::Release() {
    for (auto& [key, b] : batches) b.gpu.Release();
    batches.clear();
    tracks.clear();
    rebuildVertices = {};
    rebuildIndices = {};
    opaque.clear();
    transparent.clear();
}

} // namespace engine
