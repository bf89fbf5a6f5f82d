// The built-in shapes as plain triangle data (positions, normals, texture coordinates, indices),
// shared by drawing and by mesh colliders. No graphics API here: it is CPU data only.
//
// Sizes, all centred on the origin: box 1x1x1; sphere diameter 1; capsule height 2, radius 0.5,
// along y; cylinder height 2, radius 0.5, along y; cone height 1, base radius 0.5, base at y = -0.5,
// tip at y = +0.5; plane 10x10 in x-z facing +y (one-sided, not closed); wedge a 1x1x1 ramp whose
// floor is y = -0.5 and whose slope rises toward +z (height 0 at z = -0.5, height 1 at z = +0.5).
//
// Triangles wind so that cross(b - a, c - a) points out of the shape, along the stored normals.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class PrimitiveType { Box = 0, Sphere, Capsule, Cylinder, Cone, Plane, Wedge };

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;     // multiply the material's colour; white when left empty
    std::vector<uint32_t> indices; // three per triangle

    size_t TriangleCount() const { return indices.size() / 3; }
    // Smallest box holding every vertex (zero for an empty mesh).
    void Bounds(Vector3& min, Vector3& max) const;
};

class PrimitiveMesh {
public:
    static MeshData Create(PrimitiveType type);

    static MeshData Box(const Vector3& size = {1, 1, 1});
    static MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
    static MeshData Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static MeshData Plane(float size = 10.0f, int cells = 10);
    static MeshData Wedge(const Vector3& size = {1, 1, 1});
};

} // namespace engine
