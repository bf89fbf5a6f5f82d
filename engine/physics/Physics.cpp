/*
 * Answers ray, sphere sweep and overlap questions against the shared collision world. A query
 * syncs the world, turns the layer mask into a filter, runs the world's own search and maps the
 * bodies it finds back to colliders. The profile scope opens first, so the time of the sync counts
 * as physics too.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/profile/ProfileScope.h"

namespace engine {
namespace {

physics::QueryFilter Filter(uint32_t layerMask) {
    physics::QueryFilter filter;
    filter.layerMask = layerMask;
    return filter;
}

void Fill(const physics::WorldHit& from, RaycastHit& hit) {
    hit.point = from.point;
    hit.normal = from.normal;
    hit.distance = from.distance;
    // The cast holds because PhysicsWorld::Sync gives each body its collider as the user pointer;
    // a hit without a body gives null.
    hit.collider = from.body ? static_cast<Collider*>(from.body->user) : nullptr;
}

} // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    ProfileScope scope("Physics");
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncTransforms();
    physics::WorldHit found;
    // On a miss the caller's hit is left as it was, so it means something only after a true
    // result.
    if (!world.World().Raycast(origin, direction, maxDistance, Filter(layerMask), found)) return false;
    Fill(found, hit);
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask) {
    ProfileScope scope("Physics");
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncTransforms();
    physics::WorldHit found;
    if (!world.World().SphereCast(origin, radius, direction, maxDistance, Filter(layerMask), found)) return false;
    Fill(found, hit);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask,
                                              bool includeTriggers) {
    ProfileScope scope("Physics");
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncTransforms();
    // A temporary shape for this one test; it is not added to the world.
    auto sphere = physics::CollisionShape::Sphere(radius);
    physics::QueryFilter filter = Filter(layerMask);
    // Filter sets nothing but the layer mask, so the wish for triggers is passed on here.
    filter.hitTriggers = includeTriggers;
    std::vector<physics::Body*> bodies;
    world.World().Overlaps(*sphere, physics::Pose{centre}, filter, bodies);
    std::vector<Collider*> result;
    for (auto* b : bodies) result.push_back(static_cast<Collider*>(b->user));
    return result;
}

void Physics::SyncTransforms() { PhysicsWorld::Instance().SyncTransforms(); }

} // namespace engine
