/*
 * Builds triangle shapes from a scaled copy of the mesh's vertices and hands them out through the
 * world's shape cache, so that colliders with the same mesh and scale hold one shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::OnEnable() {
    if (!sharedMesh)
        if (auto* filter = gameObject().GetComponent<MeshFilter>()) sharedMesh = filter->SharedMesh();
    Collider::OnEnable();
}

std::unique_ptr<physics::CollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    if (!sharedMesh) return nullptr;
    std::vector<Vector3> vertices = sharedMesh->Data().vertices;
    for (auto& v : vertices) v *= scale;
    return physics::CollisionShape::Mesh(vertices, sharedMesh->Data().indices);
}

std::shared_ptr<physics::CollisionShape> MeshCollider::BuildSharedShape(const Vector3& scale) const {
    if (!sharedMesh) return nullptr;
    // The builder runs only when the cache holds no live shape for this mesh and scale, so a cache
    // hit copies no vertices.
    return PhysicsWorld::Instance().SharedMeshShape(*sharedMesh, scale,
                                                    [&] { return BuildShape(scale); });
}

} // namespace engine
