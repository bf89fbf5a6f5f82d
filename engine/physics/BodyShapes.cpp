/*
 * Reads a body's Bullet pose and shape and gives them out as world-space geometry: a box, a
 * capsule, a ray hit or a stream of triangles. Ray and triangle queries are first carried into the
 * shape's own axes by the inverse pose, and their results are turned back into world space. Both
 * triangle functions let Bullet walk the mesh's tree and pass what it finds through
 * `WorldTriangles` to the caller's visitor.
 */
#include "engine/physics/BodyShapes.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics {
namespace {

Vector3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

// Bullet's triangles of one mesh, handed on in world space.
struct WorldTriangles : btTriangleCallback {
    const btTransform& pose;
    const Vector3 *min, *max; // only those whose bounds touch this box, when given
    TriangleVisitor& visitor;
    WorldTriangles(const btTransform& p, const Vector3* lo, const Vector3* hi, TriangleVisitor& v)
        : pose(p), min(lo), max(hi), visitor(v) {}
    // Bullet calls this for each candidate, with corners in the mesh's axes. The box is tested
    // again in world space because the tree was searched with a larger one; triangles that just
    // touch it are kept. Those that `MakeTriangle` rejects never reach the visitor.
    void processTriangle(btVector3* v, int, int) override {
        Vector3 a = FromBt(pose(v[0])), b = FromBt(pose(v[1])), c = FromBt(pose(v[2]));
        Vector3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        if (min && (glm::any(glm::greaterThan(lo, *max)) || glm::any(glm::lessThan(hi, *min)))) return;
        exact::Triangle triangle;
        if (exact::MakeTriangle(a, b, c, triangle)) visitor.Visit(triangle, lo, hi);
    }
};

// The cast is unchecked: callers must pass a body whose native shape is a triangle mesh.
const btBvhTriangleMeshShape& MeshOf(const Body& body) {
    return *static_cast<const btBvhTriangleMeshShape*>(body.shape->Native());
}

} // namespace

// The columns of the rotation are the box's own axes in world space.
exact::Box BoxOf(const Body& body) {
    const btTransform& pose = body.object->getWorldTransform();
    const btMatrix3x3& basis = pose.getBasis();
    // Bullet rounds a box's edges by its margin (a tiled box by its tiles' margin).
    const btCollisionShape* native = body.shape->Native();
    // The first tile's margin stands for all of them, so a compound needs at least one child. The
    // extents still come from the whole shape.
    if (native->isCompound()) native = static_cast<const btCompoundShape*>(native)->getChildShape(0);
    return {FromBt(pose.getOrigin()),
            {FromBt(basis.getColumn(0)), FromBt(basis.getColumn(1)), FromBt(basis.getColumn(2))},
            body.shape->Extents(), float(native->getMargin())};
}

// Describes round shapes as a segment and a radius. An upright capsule at (0, 3, 0) with extents x
// 0.5 and y 1 runs from (0, 2, 0) to (0, 4, 0) with radius 0.5; any other kind gets a segment of
// no length, which is a sphere.
exact::Capsule RoundOf(const Body& body) {
    const btTransform& pose = body.object->getWorldTransform();
    Vector3 centre = FromBt(pose.getOrigin());
    const Vector3& extents = body.shape->Extents();
    Vector3 half = body.shape->Kind() == ShapeKind::Capsule ? FromBt(pose.getBasis().getColumn(1)) * extents.y
                                                            : Vector3(0);
    return {centre - half, centre + half, extents.x};
}

bool RayEntryOf(const Body& body, const Vector3& origin, const Vector3& direction, float maxDistance,
                float& distance, Vector3& normal) {
    const btTransform& pose = body.object->getWorldTransform();
    btTransform inverse = pose.inverse();
    Vector3 localOrigin = FromBt(inverse(ToBt(origin)));
    // A direction is only rotated, not shifted. Rotation keeps its length, so `maxDistance` and
    // the returned distance mean the same in both spaces.
    Vector3 localDirection = FromBt(inverse.getBasis() * ToBt(direction));
    if (!body.shape->RayEntry(localOrigin, localDirection, maxDistance, distance, normal)) return false;
    normal = math::Normalized(FromBt(pose.getBasis() * ToBt(normal)));
    return true;
}

void TrianglesWithin(const Body& body, const Vector3& min, const Vector3& max, TriangleVisitor& visitor) {
    // The box in the mesh's own axes, for its tree of triangles.
    const btTransform& pose = body.object->getWorldTransform();
    btTransform inverse = pose.inverse();
    Vector3 mid = (min + max) * 0.5f, half = (max - min) * 0.5f;
    Vector3 localMid = FromBt(inverse(ToBt(mid)));
    const btMatrix3x3& back = inverse.getBasis();
    Vector3 localHalf(0);
    for (int i = 0; i < 3; ++i)
        localHalf[i] = float(std::abs(back[i].x()) * half.x + std::abs(back[i].y()) * half.y +
                             std::abs(back[i].z()) * half.z);
    WorldTriangles triangles(pose, &min, &max, visitor);
    MeshOf(body).processAllTriangles(&triangles, ToBt(localMid - localHalf), ToBt(localMid + localHalf));
}

// Sweeps a cube of half edge `radius` along the path, which encloses a sphere of that radius
// however the mesh is turned. No world box is given, so the visitor also gets triangles that the
// sphere itself may miss and has to do the exact test.
void TrianglesAlong(const Body& body, const Vector3& from, const Vector3& to, float radius, TriangleVisitor& visitor) {
    const btTransform& pose = body.object->getWorldTransform();
    btTransform inverse = pose.inverse();
    WorldTriangles triangles(pose, nullptr, nullptr, visitor);
    btVector3 reach(radius, radius, radius);
    // Bullet's tree walk changes nothing but is not marked const.
    const_cast<btBvhTriangleMeshShape&>(MeshOf(body))
        .performConvexcast(&triangles, inverse(ToBt(from)), inverse(ToBt(to)), -reach, reach);
}

} // namespace engine::physics
