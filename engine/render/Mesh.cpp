/*
 * Keeps a mesh's bounds and version in step with its vertices: SetData and both forms of
 * DataChanged end by raising `version`, which tells a renderer that its copy is stale.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace engine {

uint64_t Mesh::NextId() {
    static uint64_t next = 0;
    return ++next;
}

Mesh::Mesh(MeshData value, std::string meshName) : name(std::move(meshName)) { SetData(std::move(value)); }

void Mesh::SetData(MeshData value) {
    data = std::move(value);
    DataChanged();
}

void Mesh::DataChanged() {
    data.Bounds(bounds.min, bounds.max);
    ++version;
}

void Mesh::DataChanged(const Bounds& knownBounds) {
    bounds = knownBounds;
    ++version;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // The enum's value indexes both `names` and `cache`, so their order must match PrimitiveType.
    static const char* names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Wedge"};
    static std::array<std::shared_ptr<Mesh>, 7> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = std::make_shared<Mesh>(PrimitiveMesh::Create(type), names[static_cast<size_t>(type)]);
    return slot;
}

} // namespace engine
