// The character controller's motor: an upright capsule moved by sweeps through the collision
// world. A move first pushes the capsule out of anything it overlaps, then goes up, sideways
// (sliding along every surface met in the move, stepping onto low ledges) and down (stopping on
// walkable ground, sliding down steep ground). It keeps a gap of the skin width to surfaces. Its
// sweeps, rays and contact tests run over the pieces gathered around it once a move.
#pragma once

#include "engine/math/Math.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/NearbyShapes.h"

#include <memory>
#include <vector>

namespace engine::physics {

struct CapsuleSettings {
    float radius = 0.5f;
    float height = 2.0f;          // full height, caps included
    float skinWidth = 0.08f;      // gap kept to surfaces (at least 2 mm is used)
    float stepOffset = 0.3f;      // highest ledge stepped onto while on the ground
    float slopeLimit = 45.0f;     // degrees; steeper ground is a wall
    float minMoveDistance = 0.0f; // shorter moves are not made
    float minTreadDepth = 0.1f;   // a ledge shallower than this is not stepped onto
    uint32_t collisionMask = LayerMask::Everything;
};

class KinematicCapsule {
public:
    explicit KinematicCapsule(const CollisionWorld& world, const CapsuleSettings& settings = {});

    void SetSettings(const CapsuleSettings& settings);
    const CapsuleSettings& Settings() const { return settings; }
    // Bodies of this owner (the controller's own object) are never collided with.
    void SetOwner(const void* owner) { filter.ignoreOwner = owner; }

    // Centre of the capsule in world space.
    Vector3 Position() const { return position; }
    void SetPosition(const Vector3& centre) { position = centre; }

    CollisionFlags Move(const Vector3& motion);
    // Pushes the capsule out of what it overlaps (a few rounds); returns how far it went.
    Vector3 Depenetrate();

    CollisionFlags Flags() const { return flags; }
    bool IsGrounded() const { return grounded; }
    Vector3 GroundNormal() const { return groundNormal; }
    const CollisionShape& Shape() const { return *shape; }

private:
    struct SideResult {
        Vector3 end;
        CollisionFlags flags = CollisionFlags::None;
        bool blocked = false;
    };

    float Gap() const;
    exact::Capsule At(const Vector3& centre) const;
    void GatherAround(const Vector3& centre, const Vector3& motion);
    bool SweepAhead(const Vector3& from, const Vector3& dir, float distance, float& moved, WorldHit& hit) const;
    Vector3 PushOut(Vector3 pos) const;
    Vector3 UpPass(const Vector3& pos, float up);
    SideResult SidePass(const Vector3& pos, const Vector3& side) const;
    Vector3 DownPass(const Vector3& pos, float down, float snap);
    bool TryStep(const Vector3& start, const Vector3& side, float groundProgress, Vector3& end,
                 CollisionFlags& stepFlags) const;
    bool IsWalkable(const Vector3& normal) const;
    bool IsWalkableFace(const Vector3& point, const Vector3& normal, const Vector3& centre) const;
    bool HasDeepTread(const Vector3& point, const Vector3& centre) const;

    const CollisionWorld& world;
    CapsuleSettings settings;
    std::unique_ptr<CollisionShape> shape;
    QueryFilter filter;
    Vector3 position{0, 0, 0};
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
    Vector3 groundNormal{0, 1, 0};
    float cosSlopeLimit = 0.7071f;
    mutable std::vector<Contact> contacts;
    mutable NearbyShapes nearby; // gathered at the start of each move
};

} // namespace engine::physics
