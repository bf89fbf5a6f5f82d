// A body of the collision world as exact shapes in world space, for the exact casts: its box,
// its sphere or capsule, or the triangles of its mesh near a box or along a sweep; and where a
// ray enters it.
#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ExactCasts.h"

namespace engine::physics {

// Told each triangle of a mesh, in world space, with its bounds.
struct TriangleVisitor {
    virtual ~TriangleVisitor() = default;
    virtual void Visit(const exact::Triangle& triangle, const Vector3& min, const Vector3& max) = 0;
};

// For a box body.
exact::Box BoxOf(const Body& body);
// For a sphere or capsule body (a sphere's two ends are its centre).
exact::Capsule RoundOf(const Body& body);
// Where a ray (unit `direction`) enters a box, sphere or capsule body, solved in the body's own
// axes; false for a mesh, or when the ray starts inside.
bool RayEntryOf(const Body& body, const Vector3& origin, const Vector3& direction, float maxDistance,
                float& distance, Vector3& normal);
// The triangles of a mesh body whose bounds touch the box from `min` to `max`.
void TrianglesWithin(const Body& body, const Vector3& min, const Vector3& max, TriangleVisitor& visitor);
// The triangles of a mesh body that a sphere of `radius` moved from `from` to `to` may touch.
void TrianglesAlong(const Body& body, const Vector3& from, const Vector3& to, float radius, TriangleVisitor& visitor);

} // namespace engine::physics
