// The shapes the model generator builds its models from, as triangle data in the engine's axes
// (x right, y up, z forward): rounded boxes, shapes turned on a lathe, tubes along a path, a
// waving cloth. Every builder gives each vertex its normal; `Finish` turns every triangle to face
// the way its normals point, so a builder need not care about winding.
#pragma once

#include "engine/render/PrimitiveMesh.h"

#include <functional>
#include <string>
#include <vector>

namespace modelgen {

using engine::Color;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;

constexpr float Pi = 3.14159265358979f;

// A point of a lathe's outline: its distance from the axis and its height; `sharp` keeps a crease
// there (a rim's edge) instead of smoothing across it.
struct Outline {
    float radius, height;
    bool sharp = false;
};

// A box of `size` centred on the origin whose edges are rounded with `radii` (per axis, so that a
// box meant to be stretched keeps round edges of one size after stretching).
MeshData RoundedBox(const Vector3& size, const Vector3& radii, int segments = 1);
// The outline turned about the y axis; a first or last point on the axis closes that end.
MeshData Lathe(const std::vector<Outline>& outline, int segments = 32);
// A round tube of `radius` along the points; `closed` joins the last point to the first.
MeshData Tube(const std::vector<Vector3>& path, float radius, int segments = 12, bool closed = false);
// A sphere squashed to `size` (diameters).
MeshData Ellipsoid(const Vector3& size, int segments = 24, int rings = 14);
// A sheet in the x-y plane, `width` along +x from its left edge and `height` centred on y = 0,
// bent along z by `wave` (x, y from 0 to 1 across the sheet), seen from both sides.
MeshData Sheet(float width, float height, int columns, int rows, const std::function<float(float, float)>& wave);

// Every vertex moved, and its normal turned, by `transform`.
void Transform(MeshData& mesh, const engine::Matrix4& transform);
// Every vertex coloured.
void Paint(MeshData& mesh, const Color& color);
void Paint(MeshData& mesh, const std::function<Color(const Vector3& position, const Vector3& normal)>& color);
// Adds `part`'s triangles to `into`.
void Append(MeshData& into, const MeshData& part);
// Turns each triangle to face the side its vertices' normals point to.
void Finish(MeshData& mesh);

engine::Matrix4 At(const Vector3& position, const Vector3& eulerDegrees = Vector3(0), const Vector3& scale = Vector3(1));

} // namespace modelgen
