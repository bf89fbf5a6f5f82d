// The game's physics queries. Every query first brings the world up to date with the
// transforms, and none of them sees trigger volumes.
#pragma once

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0}; // of the surface hit, facing the query
    float distance = 0;      // from the origin along the direction
    Collider* collider = nullptr;
    Transform* transform() const;
};

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);

    // Closest hit along the ray. A ray that starts inside a collider does not see that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = INFINITY, uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = INFINITY,
                        uint32_t layerMask = DefaultRaycastLayers);
    // Closest hit of a sphere of `radius` swept from `origin` along `direction`; `hit.point` is
    // where the sphere touches, `hit.distance` how far its centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = INFINITY, uint32_t layerMask = DefaultRaycastLayers);
    // Colliders (triggers included when asked) that a sphere at `centre` overlaps.
    static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                                uint32_t layerMask = LayerMask::Everything,
                                                bool includeTriggers = false);
    // Brings the world up to date with the transforms now (queries do it by themselves).
    static void SyncTransforms();
};

} // namespace engine
