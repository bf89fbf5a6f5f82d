// Chooses the mesh that the MeshRenderer on the same object draws.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshField.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { sharedMesh = std::move(value); }
    // Shorthand for the shared mesh of a built-in shape.
    void SetPrimitive(PrimitiveType type) { sharedMesh = Mesh::Primitive(type); }

    // "mesh": a built-in shape's name ("Cube").
    static void Describe(FieldList& f) { f.property("mesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh); }

private:
    std::shared_ptr<Mesh> sharedMesh;
};

ENGINE_SERIALIZABLE(MeshFilter);

} // namespace engine
