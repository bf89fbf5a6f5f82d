/*
 * Builds Bullet shapes from engine sizes and solves ray entry into the simple ones. The factory
 * functions clamp their lengths, create the Bullet object and record its dimensions in extents,
 * which RayEntry later uses instead of asking Bullet. A box may become a compound of equal tiles,
 * yet its extents still describe the whole box, so rays never notice the seams. Meshes carry their
 * own vertex and index arrays and leave extents at zero, since RayEntry does not handle them.
 */
#include "engine/physics/CollisionShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

// Bullet's triangle array only points at the arrays, so the mesh keeps them.
struct CollisionShape::MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

CollisionShape::CollisionShape(ShapeKind k, btCollisionShape* s) : kind(k), shape(s) {}
// Defined here because the header only forward-declares MeshData and the Bullet types. Members are
// destroyed in reverse order, so the shape goes before the tile and mesh data it points to.
CollisionShape::~CollisionShape() = default;

namespace {
// A length that Bullet can build a shape of: sizes come from content and from scales multiplied
// down a hierarchy, which can leave them non-finite or past the world.
float Extent(float length) { return std::isfinite(length) ? std::clamp(length, 1e-4f, math::WorldExtent) : 1e-4f; }
} // namespace

btCollisionShape* CollisionShape::Native() const { return shape.get(); }

bool CollisionShape::IsConvex() const { return shape->isConvex(); }

btConvexShape* CollisionShape::Convex() const {
    // Also null for a box built from tiles, as a compound is not convex. Callers that sweep a
    // shape must check for this.
    return IsConvex() ? static_cast<btConvexShape*>(shape.get()) : nullptr;
}

std::unique_ptr<CollisionShape> CollisionShape::Box(const Vector3& halfExtents) {
    // Tiles keep GJK precise on long boxes; past a few hundred of them, larger tiles are better
    // than a box that takes seconds and gigabytes to build.
    constexpr float kTileHalf = 16.0f;
    constexpr int kMaxTiles = 512;
    btVector3 he(Extent(halfExtents.x), Extent(halfExtents.y), Extent(halfExtents.z));
    auto makeBox = [](const btVector3& e) {
        auto* box = new btBoxShape(e);
        // A small margin keeps edges sharp (the default rounds them by 4 cm) while GJK stays robust.
        box->setMargin(std::min<btScalar>(0.01f, e.minAxis() * 0.1f));
        return box;
    };
    int n[3];
    // Doubles the tile size until the count fits. Half extents of 400, 1 and 400 need 25 × 1 × 25
    // = 625 tiles at 16, which is too many, then 13 × 1 × 13 = 169 at 32.
    for (float tileHalf = kTileHalf;; tileHalf *= 2) {
        for (int axis = 0; axis < 3; ++axis) n[axis] = std::max(1, int(std::ceil(he[axis] / tileHalf)));
        // The product is taken in 64 bits because three large counts can overflow an int. Past
        // this loop it is at most 512, so plain int is enough.
        if (int64_t{n[0]} * n[1] * n[2] <= kMaxTiles) break;
    }
    Vector3 extents(float(he.x()), float(he.y()), float(he.z()));
    if (n[0] * n[1] * n[2] == 1) {
        auto single = std::unique_ptr<CollisionShape>(new CollisionShape(ShapeKind::Box, makeBox(he)));
        single->extents = extents;
        return single;
    }
    btVector3 tileHalf(he.x() / n[0], he.y() / n[1], he.z() / n[2]);
    auto* tile = makeBox(tileHalf);
    // The compound holds the same tile pointer for each child and does not own it, so the result
    // keeps the tile alive separately.
    auto* compound = new btCompoundShape(true, n[0] * n[1] * n[2]);
    for (int i = 0; i < n[0]; ++i)
        for (int j = 0; j < n[1]; ++j)
            for (int k = 0; k < n[2]; ++k) {
                // Centres run from one face to the other in steps of a full tile. A half extent of
                // 40 split in 3 has tiles of half 13.33, centred at -26.67, 0 and 26.67.
                btVector3 centre(-he.x() + tileHalf.x() * (2 * i + 1), -he.y() + tileHalf.y() * (2 * j + 1),
                                 -he.z() + tileHalf.z() * (2 * k + 1));
                compound->addChildShape(btTransform(btQuaternion::getIdentity(), centre), tile);
            }
    auto result = std::unique_ptr<CollisionShape>(new CollisionShape(ShapeKind::Box, compound));
    result->tile.reset(tile);
    result->extents = extents;
    return result;
}

std::unique_ptr<CollisionShape> CollisionShape::Sphere(float radius) {
    radius = Extent(radius);
    auto result = std::unique_ptr<CollisionShape>(new CollisionShape(ShapeKind::Sphere, new btSphereShape(radius)));
    result->extents = {radius, radius, radius};
    return result;
}

std::unique_ptr<CollisionShape> CollisionShape::Capsule(float radius, float height) {
    radius = Extent(radius);
    // Bullet wants the distance between the cap centres, not the full height. Radius 0.5 and
    // height 2 give 1, stored as a half length of 0.5; a height below two radii gives 0, a sphere.
    float cylinder = std::max(Extent(height) - 2 * radius, 0.0f);
    auto result =
        std::unique_ptr<CollisionShape>(new CollisionShape(ShapeKind::Capsule, new btCapsuleShape(radius, cylinder)));
    result->extents = {radius, cylinder * 0.5f, radius};
    return result;
}

std::unique_ptr<CollisionShape> CollisionShape::Mesh(const std::vector<Vector3>& vertices,
                                                     const std::vector<uint32_t>& indices) {
    auto data = std::make_unique<MeshData>();
    data->vertices.reserve(vertices.size() * 3);
    for (const auto& v : vertices) {
        data->vertices.push_back(v.x);
        data->vertices.push_back(v.y);
        data->vertices.push_back(v.z);
    }
    // A trailing incomplete triple is ignored: with 7 indices the loop stops after two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Must come before the cross product, which reads the vertices by these indices.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product's length is twice the area, so triangles under about 5e-7 square
        // metres are dropped.
        if (glm::dot(n, n) < 1e-12f) continue;
        data->indices.push_back(int(a));
        data->indices.push_back(int(b));
        data->indices.push_back(int(c));
    }
    if (data->indices.empty()) return nullptr;
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        int(data->indices.size() / 3), data->indices.data(), int(3 * sizeof(int)),
        int(vertices.size()), data->vertices.data(), int(3 * sizeof(btScalar)));
    auto* bvh = new btBvhTriangleMeshShape(data->array.get(), true, true);
    bvh->setMargin(0);
    auto result = std::unique_ptr<CollisionShape>(new CollisionShape(ShapeKind::Mesh, bvh));
    // Moving the pointer leaves the MeshData object where it is, so the addresses held by the
    // Bullet array and tree stay valid.
    result->mesh = std::move(data);
    return result;
}

namespace {

using Vector3d = glm::dvec3;

// Entry of a ray from outside into a sphere; false when it starts inside or passes by.
bool SphereEntry(const Vector3d& origin, const Vector3d& direction, const Vector3d& centre, double radius,
                 double& t) {
    Vector3d o = origin - centre;
    double b = glm::dot(o, direction);
    // With a unit direction the quadratic reduces to t² + 2bt + c = 0. From 3 m away, aimed at the
    // centre of a sphere of radius 1, b = -3 and c = 8, so t = 3 - 1 = 2.
    double c = glm::dot(o, o) - radius * radius;
    // A start exactly on the surface counts as an entry at 0 only when the ray heads inwards.
    if (c < 0 || (c == 0 && b >= 0)) return false;
    double disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

} // namespace

bool CollisionShape::RayEntry(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                              Vector3& normal) const {
    const Vector3d o(origin), d(direction), e(extents);
    double best = std::numeric_limits<double>::infinity();
    Vector3d bestNormal(0, 1, 0);
    switch (kind) {
    case ShapeKind::Box: {
        // Slabs: the ray is inside the box between the latest entry and the earliest exit.
        double enter = -std::numeric_limits<double>::infinity(), exit = std::numeric_limits<double>::infinity();
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (d[i] == 0) {
                if (std::abs(o[i]) > e[i]) return false;
                continue;
            }
            // Taking the face by the sign of the direction makes near the entry and far the exit
            // whichever way the ray runs. With half extent 1, a start at -3 and direction +1 they
            // are 2 and 4.
            double near = (-std::copysign(e[i], d[i]) - o[i]) / d[i];
            double far = (std::copysign(e[i], d[i]) - o[i]) / d[i];
            if (near > enter) enter = near, axis = i;
            exit = std::min(exit, far);
        }
        // A negative entry means that the ray starts inside the box or has left it behind.
        if (axis < 0 || enter < 0 || enter > exit) return false;
        best = enter;
        bestNormal = Vector3d(0);
        bestNormal[axis] = -std::copysign(1.0, d[axis]);
        break;
    }
    case ShapeKind::Sphere: {
        double t;
        if (!SphereEntry(o, d, Vector3d(0), e.x, t)) return false;
        best = t;
        bestNormal = (o + d * t) / e.x;
        break;
    }
    case ShapeKind::Capsule: {
        // Outside the capsule, the first entry is the nearest of the side's and the two caps'.
        double r = e.x, half = e.y;
        Vector3d nearest = glm::clamp(o, Vector3d(0, -half, 0), Vector3d(0, half, 0));
        // Compares the distance to the closest point of the capsule's core segment, which covers
        // the straight part and both caps in one test.
        if (glm::dot(o - nearest, o - nearest) < r * r) return false;
        double a = d.x * d.x + d.z * d.z;
        // A nearly vertical ray cannot be solved against the side and is left to the caps.
        if (a > 1e-12) {
            double b = o.x * d.x + o.z * d.z, c = o.x * o.x + o.z * o.z - r * r;
            double disc = b * b - a * c;
            if (disc >= 0) {
                double t = (-b - std::sqrt(disc)) / a;
                Vector3d p = o + d * t;
                // The quadratic treats the side as an endless cylinder, so a hit counts only
                // within the straight part.
                if (t >= 0 && std::abs(p.y) <= half) best = t, bestNormal = Vector3d(p.x, 0, p.z) / r;
            }
        }
        // Whole spheres are tested, including the half buried in the capsule. That does no harm: a
        // ray reaching the buried half has crossed the side earlier, and the smaller t wins.
        for (double cap : {half, -half}) {
            double t;
            if (SphereEntry(o, d, Vector3d(0, cap, 0), r, t) && t < best)
                best = t, bestNormal = (o + d * t - Vector3d(0, cap, 0)) / r;
        }
        // Needed apart from the distance check below, which an infinite maxDistance would let a
        // miss pass.
        if (!std::isfinite(best)) return false;
        break;
    }
    case ShapeKind::Mesh: return false;
    }
    if (best > maxDistance) return false;
    distance = float(best);
    normal = Vector3(glm::normalize(bestNormal));
    return true;
}

} // namespace engine::physics
