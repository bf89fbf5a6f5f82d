/*
 * Decides whether two posed shapes overlap by reducing a sphere to its centre and a capsule to its
 * middle segment, then comparing squared distances with squared radii. ShapesOverlap orders the
 * pair: spheres are handled first, then capsules, and two boxes are left for a separating axis
 * test. The helpers depend on that order, since CapsuleOverlaps gives no real answer for a sphere.
 * Centres and segments tested against a box are first moved into the box's own axes, where its
 * faces line up with the coordinates.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

// A capsule's straight part: the segment its radius is measured from.
struct Segment {
    Vector3 a, b;
};

// Extents().y is half the straight part's length along the local Y axis: with y = 1, unrotated at
// the origin, the segment runs from (0, -1, 0) to (0, 1, 0). The round ends reach beyond it by the
// radius in Extents().x.
Segment CapsuleSegment(const CollisionShape& capsule, const Pose& pose) {
    const Vector3 half = pose.rotation * Vector3(0, capsule.Extents().y, 0);
    return {pose.position - half, pose.position + half};
}

float PointSegmentDistanceSq(const Vector3& p, const Segment& s) {
    const Vector3 d = s.b - s.a;
    const float length = glm::dot(d, d);
    // Clamping keeps the nearest point on the segment: for a = (0, 0, 0), b = (0, 2, 0) and p =
    // (1, 3, 0), t is 6 / 4, clamped to 1, and the result is 1 + 1 = 2. A segment of no length
    // keeps t at 0 instead of dividing by zero.
    const float t = length > 0 ? std::clamp(glm::dot(p - s.a, d) / length, 0.0f, 1.0f) : 0.0f;
    const Vector3 gap = p - (s.a + d * t);
    return glm::dot(gap, gap);
}

// The closest points of two segments (clamped to both), as distance squared.
float SegmentSegmentDistanceSq(const Segment& s1, const Segment& s2) {
    const Vector3 d1 = s1.b - s1.a, d2 = s2.b - s2.a, r = s1.a - s2.a;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // a and e are squared lengths, so segments up to a millionth of a unit long count as points,
    // and no branch below divides by a smaller square.
    if (a <= 1e-12f && e <= 1e-12f) {
        // Both are points.
    } else if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // denom shrinks to zero as the segments become parallel. The lines are then equally
            // far apart everywhere, so s may start at 0; the checks on t below correct it where
            // needed.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // t was solved for the second segment's endless line. Once it is pulled back to an
            // end, s no longer fits and must be solved again for that end point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = (s1.a + d1 * s) - (s2.a + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistanceSq(const Vector3& local, const Vector3& half) {
    // A point inside the box clamps to itself, which gives distance 0.
    const Vector3 gap = local - glm::clamp(local, -half, half);
    return glm::dot(gap, gap);
}

// A segment (in the box's own axes) against an axis-aligned box centred at the origin. The
// distance along the segment is convex and, between the points where the segment crosses a face
// plane, a quadratic: its least value is at an end of such a piece or at the quadratic's bottom.
float SegmentBoxDistanceSq(const Vector3& a, const Vector3& b, const Vector3& half) {
    const Vector3 d = b - a;
    // Room for both ends and two face crossings on each of three axes: 2 + 3 * 2 = 8.
    std::array<float, 8> cuts{0, 1};
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (float face : {-half[i], half[i]}) {
            const float t = (face - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    // Only the filled part is sorted: the unused entries are zeros and would move to the front.
    std::sort(cuts.begin(), cuts.begin() + static_cast<long>(count));
    float best = std::min(PointBoxDistanceSq(a, half), PointBoxDistanceSq(b, half));
    for (size_t k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        const Vector3 mid = a + d * (0.5f * (t0 + t1));
        // Within this piece each axis is either inside its slab or beyond one face of it.
        float quadratic = 0, linear = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(mid[i]) <= half[i]) continue;
            const float offset = a[i] - std::copysign(half[i], mid[i]);
            quadratic += d[i] * d[i];
            linear += offset * d[i];
        }
        if (quadratic <= 0) return 0; // the piece runs inside the box
        // The sum of (offset + d[i] * t) squared is least at -linear / quadratic, but that formula
        // holds only between t0 and t1, hence the clamp.
        const float t = std::clamp(-linear / quadratic, t0, t1);
        best = std::min(best, PointBoxDistanceSq(a + d * t, half));
    }
    return best;
}

// Separating axes of two oriented boxes: the faces of each and the cross products of their edges.
bool BoxesOverlap(const Vector3& halfA, const Pose& poseA, const Vector3& halfB, const Pose& poseB) {
    const glm::mat3 axesA = glm::mat3_cast(poseA.rotation), axesB = glm::mat3_cast(poseB.rotation);
    float r[3][3], absR[3][3];
    // Near-parallel edges give cross products of nearly no length: a small term keeps them honest.
    constexpr float kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cosine between A's axis i and B's axis j. With this table and t, all the tests
            // below work in A's axes.
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    const Vector3 between = poseB.position - poseA.position;
    const Vector3 t(glm::dot(between, axesA[0]), glm::dot(between, axesA[1]), glm::dot(between, axesA[2]));
    for (int i = 0; i < 3; ++i) {
        // How far B reaches from its centre along A's axis i: a box with half extents of 1, turned
        // 45 degrees about Z, reaches about 1.414 along X. One axis with a gap is enough to
        // return.
        const float rb = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (std::abs(t[i]) >= halfA[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) >= ra + halfB[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            // The axis is A's edge i crossed with B's edge j. It is perpendicular to both edges,
            // so only the other two half extents of each box count. It is not normalised: tij, ra
            // and rb all carry its length, so the comparison still holds.
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const float rb = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            const float tij = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tij) >= ra + rb) return false;
        }
    }
    return true;
}

Vector3 IntoBox(const Vector3& point, const Pose& box) {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    return glm::conjugate(box.rotation) * (point - box.position);
}

bool SphereOverlaps(float radius, const Vector3& centre, const CollisionShape& other, const Pose& pose) {
    const Vector3& e = other.Extents();
    switch (other.Kind()) {
    case ShapeKind::Sphere: {
        const Vector3 gap = centre - pose.position;
        return glm::dot(gap, gap) < (radius + e.x) * (radius + e.x);
    }
    case ShapeKind::Capsule:
        return PointSegmentDistanceSq(centre, CapsuleSegment(other, pose)) < (radius + e.x) * (radius + e.x);
    case ShapeKind::Box: return PointBoxDistanceSq(IntoBox(centre, pose), e) < radius * radius;
    case ShapeKind::Mesh: break;
    }
    return false;
}

bool CapsuleOverlaps(const CollisionShape& capsule, const Pose& pose, const CollisionShape& other,
                     const Pose& otherPose) {
    const float radius = capsule.Extents().x;
    const Segment segment = CapsuleSegment(capsule, pose);
    const Vector3& e = other.Extents();
    switch (other.Kind()) {
    case ShapeKind::Capsule: {
        const float reach = radius + e.x;
        return SegmentSegmentDistanceSq(segment, CapsuleSegment(other, otherPose)) < reach * reach;
    }
    case ShapeKind::Box:
        return SegmentBoxDistanceSq(IntoBox(segment.a, otherPose), IntoBox(segment.b, otherPose), e) < radius * radius;
    // ShapesOverlap takes both kinds out before it calls this function.
    case ShapeKind::Sphere:
    case ShapeKind::Mesh: break;
    }
    return false;
}

} // namespace

std::optional<bool> ShapesOverlap(const CollisionShape& a, const Pose& poseA, const CollisionShape& b,
                                  const Pose& poseB) {
    // No value means "not answered", not "apart". Callers must check for a value first, because an
    // optional holding false still converts to true.
    if (a.Kind() == ShapeKind::Mesh || b.Kind() == ShapeKind::Mesh) return std::nullopt;
    if (a.Kind() == ShapeKind::Sphere) return SphereOverlaps(a.Extents().x, poseA.position, b, poseB);
    // Overlap is symmetric, so swapping the arguments lets one helper serve both orders.
    if (b.Kind() == ShapeKind::Sphere) return SphereOverlaps(b.Extents().x, poseB.position, a, poseA);
    if (a.Kind() == ShapeKind::Capsule) return CapsuleOverlaps(a, poseA, b, poseB);
    if (b.Kind() == ShapeKind::Capsule) return CapsuleOverlaps(b, poseB, a, poseA);
    return BoxesOverlap(a.Extents(), poseA, b.Extents(), poseB);
}

} // namespace engine::physics
