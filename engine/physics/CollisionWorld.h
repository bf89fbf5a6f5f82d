// The collision world: bodies with shapes on layers, and the queries the game and the character
// controller ask (rays, sweeps, contacts, overlaps), with the pairs of triggers and moving bodies
// that the broadphase keeps. Collision only: nothing here moves on its own.
#pragma once

#include "engine/math/Math.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerPairCache.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class btCollisionObject;

namespace engine::physics {

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

struct BodyDesc {
    int layer = 0;
    bool isTrigger = false;
    // Bodies of one owner (a scene object) can be skipped together by a query.
    const void* owner = nullptr;
    void* user = nullptr;
    bool isMoving = false;
};

// A body of the world. Read its fields freely; change them through the world.
struct Body {
    int layer = 0;
    bool isTrigger = false;
    // Moves often: its broadphase bounds are kept larger than it, ahead of its motion, so that a
    // step rarely changes them.
    bool isMoving = false;
    const void* owner = nullptr;
    void* user = nullptr;
    const CollisionShape* shape = nullptr;
    std::unique_ptr<btCollisionObject> object;
    size_t slot = 0; // index in the world's list
    Pose pose;
    // The shape's world bounds at its pose, and, for a moving body, the larger ones the
    // broadphase holds with the centre they were made around.
    Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
    Vector3 broadMin{1, 1, 1}, broadMax{-1, -1, -1}, broadCentre{0, 0, 0};
    uint32_t firstPair = TriggerPairCache::kNone; // its trigger pairs
    Body() = default;
    Body(Body&&) noexcept;
    Body& operator=(Body&&) noexcept;
    ~Body();
};

struct QueryFilter {
    uint32_t layerMask = LayerMask::Everything;
    bool hitTriggers = false;   // triggers are seen only when asked for...
    bool onlyTriggers = false;  // ...or only triggers are seen
    const void* ignoreOwner = nullptr;
    const Body* ignoreBody = nullptr;
};

struct WorldHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0}; // out of the hit surface, toward the query
    float distance = 0;      // along the query's direction
    float fraction = 0;      // of the query's length
    Body* body = nullptr;
};

// A contact of a probe shape with a body: `normal` points from the body toward the probe,
// `distance` is negative when they overlap.
struct Contact {
    Vector3 point{0, 0, 0}; // on the body
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Body* body = nullptr;
    // For a mesh, the triangle touched: its front-face normal and one of its corners.
    bool onTriangle = false;
    Vector3 faceNormal{0, 1, 0};
    Vector3 faceCorner{0, 0, 0};
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    Body* Add(const CollisionShape& shape, const Pose& pose, const BodyDesc& desc);
    void Remove(Body* body);
    void SetPose(Body* body, const Pose& pose);
    void SetShape(Body* body, const CollisionShape& shape);
    void SetLayer(Body* body, int layer);
    // A body that becomes a trigger or a mover pairs with what its bounds overlap at once; pairs
    // it no longer makes are the caller's to drop (see `TriggerPairCache::Wants`).
    void SetTrigger(Body* body, bool isTrigger);
    void SetMoving(Body* body, bool isMoving);
    // Makes the pairs the body now wants with what its bounds overlap (after the pair filter's
    // answer for it changed).
    void PairWithOverlapping(Body& body);
    size_t BodyCount() const { return bodies.size(); }
    void Clear();

    TriggerPairCache& TriggerPairs() { return triggerPairs; }
    // Whether the broadphase bounds of a pair's bodies still overlap: a pair whose bounds have
    // parted cannot overlap until a bound moves again, which pairs them anew.
    bool BroadphaseOverlap(const Body& a, const Body& b) const;
    // Whether the shapes of two bodies, where they are, share volume: exact for boxes, spheres
    // and capsules, a contact test when a mesh is involved.
    bool Overlap(const Body& a, const Body& b) const;

    // Closest hit along the ray; a ray that starts inside a body does not hit that body.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const QueryFilter& filter, WorldHit& hit) const;
    // Closest hit of a sphere swept from `origin` along `direction`.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, WorldHit& hit) const;
    // Closest hit of a convex shape swept from `from` to `to` (no rotation) with no allowed
    // penetration. Hits on surfaces the motion leaves or runs along are skipped.
    bool Sweep(const CollisionShape& shape, const Pose& from, const Vector3& to,
               const QueryFilter& filter, WorldHit& hit) const;
    // Every body the swept convex shape touches on its way, in any order, one hit per body.
    void SweepAll(const CollisionShape& shape, const Pose& from, const Vector3& to,
                  const QueryFilter& filter, std::vector<WorldHit>& hits) const;
    // Contacts of `shape` placed at `pose` with every body it overlaps (closer than 0).
    void Contacts(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                  std::vector<Contact>& contacts) const;
    // Bodies whose bounding boxes touch the box from `min` to `max` (bounds only, no shape test).
    void BodiesInBounds(const Vector3& min, const Vector3& max, const QueryFilter& filter,
                        std::vector<Body*>& bodies) const;
    // Bodies that `shape` at `pose` truly overlaps (bounding boxes confirmed by contacts).
    void Overlaps(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                  std::vector<Body*>& bodies) const;

private:
    struct Native;
    // Bounds from the pose; the broadphase's too when `broadphase` is set.
    void UpdateBounds(Body& body, bool broadphase);

    TriggerPairCache triggerPairs; // before `native`, whose broadphase fills it
    std::unique_ptr<Native> native;
    std::vector<std::unique_ptr<Body>> bodies;
    static constexpr size_t kSpareBodies = 64;
    std::vector<std::unique_ptr<Body>> spareBodies; // out of the world, for the next bodies
    // Kept between calls so a steady trigger check allocates nothing (main thread only).
    mutable std::vector<Contact> overlapContacts;
};

} // namespace engine::physics
