// The solid pieces around a moving capsule, copied out of the collision world once a move: boxes,
// the triangles of meshes near it, spheres and capsules, in world space with their bounds. The
// move's casts, rays and contact tests then run over this short list with exact formulas instead
// of walking the world's trees each time. A query that reaches past what was gathered gathers
// again, so that answers never depend on how far the first gathering looked.
#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ExactCasts.h"

#include <vector>

namespace engine::physics {

class NearbyShapes {
public:
    // Gathers the pieces that pass `filter` and may lie within the box from `min` to `max`.
    void Gather(const CollisionWorld& world, const QueryFilter& filter, const Vector3& min, const Vector3& max);
    // Forgets what was gathered: the world's pieces may move before the next gathering.
    void Clear();

    // First piece met by `capsule` moved along the unit `direction` within `maxDistance`. As in
    // the world's sweeps, surfaces the motion leaves or runs along do not stop it.
    bool Cast(const exact::Capsule& capsule, const Vector3& direction, float maxDistance, WorldHit& hit);
    // Closest piece along the ray (unit `direction`): as in the world's rays, a ray that starts
    // inside a box, sphere or capsule does not hit it, and a mesh is hit from either side.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, WorldHit& hit);
    // A contact with every piece `capsule` overlaps, as the world's contact test gives them.
    void Contacts(const exact::Capsule& capsule, std::vector<Contact>& contacts);

private:
    struct Bounds {
        Vector3 min{0, 0, 0}, max{0, 0, 0};
    };
    template <class Shape>
    struct Piece {
        Shape shape;
        Bounds bounds;
        Body* body = nullptr;
    };

    void Cover(const Bounds& reach);
    void AddBody(Body& body, const Bounds& within);

    const CollisionWorld* world = nullptr;
    QueryFilter filter;
    Bounds gathered;
    bool hasGathered = false;
    std::vector<Piece<exact::Box>> boxes;
    std::vector<Piece<exact::Triangle>> triangles;
    std::vector<Piece<exact::Capsule>> rounds; // spheres and capsules
    std::vector<Body*> candidates;
};

} // namespace engine::physics
