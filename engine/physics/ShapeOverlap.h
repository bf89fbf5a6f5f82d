// Whether two shapes at their poses overlap, answered exactly and without a contact point or a
// penetration depth: what a trigger needs to know, at a small part of a contact test's cost.
// Boxes, spheres and capsules in any pair; a triangle mesh is left to the caller.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/CollisionWorld.h"

#include <optional>

namespace engine::physics {

// True when the shapes share volume (shapes that only touch do not overlap); none when either is
// a mesh.
std::optional<bool> ShapesOverlap(const CollisionShape& a, const Pose& poseA, const CollisionShape& b,
                                  const Pose& poseB);

} // namespace engine::physics
