// Draws the mesh of the MeshFilter on the same object with a material. Every enabled renderer on
// an active object is listed in `All()`, which is what the renderer draws.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    // A copy shares the original's materials; its own `material()` copy is made on first use.
    MeshRenderer(const MeshRenderer& other);

    // The material as shared with other renderers (may be empty: drawn with a plain white one).
    const std::shared_ptr<Material>& sharedMaterial() const { return shared; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own material: on first use a copy of the shared one named
    // "<name> (Instance)" replaces it, so edits reach this renderer only.
    Material& material();
    bool HasInstanceMaterial() const { return instanced; }

    // The mesh of the MeshFilter on this object, or null.
    std::shared_ptr<Mesh> SharedMesh() const;
    // The mesh's box in world space (a point at the object's position without a mesh).
    Bounds WorldBounds() const;

    // Drawn with the ground drop shadow and fog; on by default.
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }

    static const std::vector<MeshRenderer*>& All();
    // Changes whenever a renderer joins or leaves `All()` or changes material.
    static uint64_t RegistryVersion();

    void OnEnable() override;
    void OnDisable() override;

    // "material": a MaterialAsset's resource path ("Materials/Grass"), shared by every renderer naming it.
    static void Describe(FieldList& f) {
        f.property("material", &MeshRenderer::sharedMaterial, &MeshRenderer::SetSharedMaterial)
            .property("receiveShadows", &MeshRenderer::ReceiveShadows, &MeshRenderer::SetReceiveShadows);
    }

private:
    std::shared_ptr<Material> shared;
    bool instanced = false;
    bool receiveShadows = true;
    size_t registrySlot = 0;
};

ENGINE_SERIALIZABLE(MeshRenderer);

} // namespace engine
