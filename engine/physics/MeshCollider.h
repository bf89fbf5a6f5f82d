// A collider made of a mesh's triangles (level geometry). Without a mesh of its own it takes the
// mesh of the object's MeshFilter when enabled. Shapes of one mesh at one scale are shared.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshField.h"

#include <memory>

namespace engine {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    void OnEnable() override;

    // "mesh": a built-in shape's name; without it the MeshFilter's mesh is used.
    static void Describe(FieldList& f) {
        Collider::Describe(f);
        f.property("mesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
    }

protected:
    std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const override;
    std::shared_ptr<physics::CollisionShape> BuildSharedShape(const Vector3& scale) const override;

private:
    std::shared_ptr<Mesh> sharedMesh;
};

ENGINE_SERIALIZABLE(MeshCollider);

} // namespace engine
