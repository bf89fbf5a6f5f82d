// Exact casts of a capsule against boxes, triangles and other capsules, and the gap between them,
// solved feature by feature (faces, edges, corners and the capsule's ends and side) in closed
// form. A sphere is a capsule whose two ends are one point. The character controller casts many
// times a move, and the game's sphere casts many times a frame: each costs a small part of an
// iterative solver's, and none stops short on an edge.
#pragma once

#include "engine/math/Math.h"

#include <array>

namespace engine::physics::exact {

// The points within `radius` of the segment from `a` to `b`.
struct Capsule {
    Vector3 a{0, 0, 0}, b{0, 0, 0};
    float radius = 0;
};

// `axes` are the box's unit axes, `half` its half extents along them; its edges and corners are
// rounded by `rounding` (within `half`), as the world's boxes are for its sweeps.
struct Box {
    Vector3 centre{0, 0, 0};
    std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    Vector3 half{0, 0, 0};
    float rounding = 0;
};

// Two-sided; `normal` is the unit normal of its front (counter-clockwise) face. Build one with
// `MakeTriangle`.
struct Triangle {
    std::array<Vector3, 3> v;
    Vector3 normal{0, 1, 0};
};
// False for a triangle too thin to have a normal.
bool MakeTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Triangle& out);

struct Hit {
    float distance = 0;      // along the cast
    Vector3 normal{0, 1, 0}; // out of the surface met, toward the cast capsule
    Vector3 point{0, 0, 0};  // where they touch, on the surface met
};

// First touch of `capsule` moved along the unit `direction` by at most `maxDistance`. A capsule
// that starts overlapping the shape touches it at 0 when the motion goes into it and passes
// through otherwise, so that a move can always leave what it is stuck in.
bool Cast(const Capsule& capsule, const Vector3& direction, float maxDistance, const Box& box, Hit& hit);
bool Cast(const Capsule& capsule, const Vector3& direction, float maxDistance, const Triangle& triangle, Hit& hit);
bool Cast(const Capsule& capsule, const Vector3& direction, float maxDistance, const Capsule& other, Hit& hit);

// Distance between the surfaces, negative when they overlap (then by how far the capsule must
// move along `normal` to come free). `normal` points out of the shape toward the capsule,
// `point` is the shape's point nearest to the capsule (or deepest in it).
float Gap(const Capsule& capsule, const Box& box, Vector3& normal, Vector3& point);
float Gap(const Capsule& capsule, const Triangle& triangle, Vector3& normal, Vector3& point);
float Gap(const Capsule& capsule, const Capsule& other, Vector3& normal, Vector3& point);

// Where a ray crosses the triangle from either side; `normal` faces the ray's origin.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Triangle& triangle,
             float& distance, Vector3& normal);

} // namespace engine::physics::exact
