/*
 * Ties a renderer to its material and mesh and keeps the list of enabled renderers. Enabling,
 * disabling and swapping the material raise one shared version counter, so a cache built from the
 * list can compare numbers to see that it is stale. The mesh is looked up through the object's
 * filter at each call, not stored here.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {
ComponentRegistry<MeshRenderer>& Registry() {
    static ComponentRegistry<MeshRenderer> all;
    return all;
}
uint64_t registryVersion = 1;
} // namespace

// `instanced` starts false even when the source has its own material, because both now point at
// that one and the copy must clone it before editing. `registrySlot` isn't copied, since it
// belongs to the source's registration.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), shared(other.shared), instanced(false), receiveShadows(other.receiveShadows) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    shared = std::move(value);
    instanced = false;
    ++registryVersion;
}

Material& MeshRenderer::material() {
    if (!instanced) {
        auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        copy->SetName((shared ? shared->Name() : std::string("Default")) + " (Instance)");
        shared = std::move(copy);
        instanced = true;
        ++registryVersion;
    }
    return *shared;
}

std::shared_ptr<Mesh> MeshRenderer::SharedMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform& t = transform();
    const std::shared_ptr<Mesh> mesh = SharedMesh();
    if (!mesh) return {t.Position(), t.Position()};
    return mesh->LocalBounds().Transformed(t.LocalToWorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry().Items(); }

uint64_t MeshRenderer::RegistryVersion() { return registryVersion; }

void MeshRenderer::OnEnable() {
    Registry().Add(this, registrySlot);
    ++registryVersion;
}

void MeshRenderer::OnDisable() {
    Registry().Remove(registrySlot);
    ++registryVersion;
}

} // namespace engine
