// One collision shape of the physics world: a box, a sphere, an upright capsule or a static
// triangle mesh. Bodies point at a shape, so a shape must outlive every body that uses it.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionShape;
class btConvexShape;

namespace engine::physics {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

class CollisionShape {
public:
    // Boxes larger than 32 m along an axis are built from tiles: contact and sweep precision
    // against one huge box is poor in single precision. At most 512 tiles: a larger box gets
    // larger tiles. Lengths (here and below) are kept within 0.1 mm and `math::WorldExtent`;
    // one that is not finite counts as 0.1 mm.
    static std::unique_ptr<CollisionShape> Box(const Vector3& halfExtents);
    static std::unique_ptr<CollisionShape> Sphere(float radius);
    // Upright capsule along y; `height` is the full height with both caps, raised to 2 × radius.
    static std::unique_ptr<CollisionShape> Capsule(float radius, float height);
    // Triangle mesh in a bounding-volume tree; `indices` holds triples into `vertices`, already
    // scaled. Null when no valid, non-degenerate triangle is left.
    static std::unique_ptr<CollisionShape> Mesh(const std::vector<Vector3>& vertices,
                                                const std::vector<uint32_t>& indices);

    ~CollisionShape();
    CollisionShape(const CollisionShape&) = delete;
    CollisionShape& operator=(const CollisionShape&) = delete;

    ShapeKind Kind() const { return kind; }
    bool IsConvex() const;
    btCollisionShape* Native() const;
    // Null for a mesh.
    btConvexShape* Convex() const;

    // Where a ray in the shape's own axes first enters a box, sphere or capsule, solved exactly
    // (rounded edges and iterative solvers put hits a little off the face or miss near edges).
    // False when it misses within `maxDistance`, starts inside, or the shape is a mesh.
    // `direction` must be of unit length.
    bool RayEntry(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                  Vector3& normal) const;
    // Box: half extents. Sphere: radius in x. Capsule: radius in x, half its straight part in y.
    // Zero for a mesh.
    const Vector3& Extents() const { return extents; }

private:
    struct MeshData;
    CollisionShape(ShapeKind kind, btCollisionShape* shape);

    ShapeKind kind;
    Vector3 extents{0, 0, 0};
    std::unique_ptr<MeshData> mesh; // before `shape`: the tree points into it
    std::unique_ptr<btCollisionShape> tile; // the one child of a tiled box
    std::unique_ptr<btCollisionShape> shape;
};

} // namespace engine::physics
