#include "engine/physics/ExactCasts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics::exact {
namespace {

using glm::cross;
using glm::dot;

constexpr float kParallel = 1e-10f; // squared sine under which two directions count as parallel
constexpr float kInto = -1e-4f;     // cosine past which a motion goes into a surface it starts in

// The earliest touch among the features of one cast.
struct Earliest {
    float t;
    bool found = false;
    Vector3 normal{0, 1, 0}, point{0, 0, 0};
    explicit Earliest(float limit) : t(limit) {}
    void Take(float time, const Vector3& n, const Vector3& p) {
        t = time;
        normal = n;
        point = p;
        found = true;
    }
};

Vector3 Unit(const Vector3& v, const Vector3& fallback) {
    float l = dot(v, v);
    return l > 1e-14f ? v / std::sqrt(l) : fallback;
}

// Where a ray enters a sphere, within `limit`. A ray that starts inside it (only ever by rounding
// here: overlaps are found before) enters at 0 while it goes inward.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float limit, float& t) {
    Vector3 m = o - c;
    float b = dot(m, d);
    if (b >= 0) return false;
    float k = dot(m, m) - r * r;
    if (k <= 0) {
        t = 0;
        return true;
    }
    float disc = b * b - k;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t <= limit;
}

// Where a ray enters the side of the cylinder of radius `r` around the segment from `p` along the
// unit `axis` for `length`, between its ends, within `limit`.
bool RayCylinder(const Vector3& o, const Vector3& d, const Vector3& p, const Vector3& axis, float length, float r,
                 float limit, float& t) {
    Vector3 m = o - p;
    float mAlong = dot(m, axis), dAlong = dot(d, axis);
    Vector3 mAcross = m - axis * mAlong, dAcross = d - axis * dAlong;
    float a = dot(dAcross, dAcross);
    if (a < kParallel) return false;
    float b = dot(mAcross, dAcross);
    if (b >= 0) return false;
    float k = dot(mAcross, mAcross) - r * r;
    float entry = 0;
    if (k > 0) {
        float disc = b * b - a * k;
        if (disc < 0) return false;
        entry = (-b - std::sqrt(disc)) / a;
    }
    if (entry > limit) return false;
    float s = mAlong + dAlong * entry;
    if (s < 0 || s > length) return false;
    t = entry;
    return true;
}

// Where a ray enters the capsule around the segment from `p` to `q`; `onAxis` is the point of
// the segment it touches there.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& p, const Vector3& q, float r, float limit,
                float& t, Vector3& onAxis) {
    Vector3 e = q - p;
    float length = glm::length(e);
    if (length > 1e-7f) {
        Vector3 axis = e / length;
        if (RayCylinder(o, d, p, axis, length, r, limit, t)) {
            onAxis = p + axis * std::clamp(dot(o + d * t - p, axis), 0.0f, length);
            return true;
        }
    }
    bool found = false;
    float s;
    if (RaySphere(o, d, p, r, limit, s)) t = s, onAxis = p, found = true, limit = s;
    if (length > 1e-7f && RaySphere(o, d, q, r, limit, s) && (!found || s < t)) t = s, onAxis = q, found = true;
    return found;
}

// An end of the cast capsule meeting the rounded edge from `p` to `q`.
void EndOnEdge(const Vector3& end, const Vector3& d, const Vector3& p, const Vector3& q, float r, Earliest& e) {
    float t;
    Vector3 onEdge;
    if (RayCapsule(end, d, p, q, r, e.t, t, onEdge))
        e.Take(t, Unit(end + d * t - onEdge, -d), onEdge);
}

// A corner at `v` meeting the side of the cast capsule (whose axis is `a` + `axis` × [0, length]).
void CornerOnSide(const Vector3& v, const Vector3& a, const Vector3& axis, float length, const Vector3& d, float r,
                  Earliest& e) {
    float t;
    if (!RayCylinder(v, -d, a, axis, length, r, e.t, t)) return;
    Vector3 moved = a + d * t;
    Vector3 onAxis = moved + axis * std::clamp(dot(v - moved, axis), 0.0f, length);
    e.Take(t, Unit(onAxis - v, -d), v);
}

// The edge from `p` to `q` meeting the side of the cast capsule, both away from their ends:
// the distance between their lines changes linearly with the motion.
void EdgeOnSide(const Vector3& p, const Vector3& q, const Vector3& a, const Vector3& f, const Vector3& d, float r,
                Earliest& e) {
    Vector3 edge = q - p;
    Vector3 m = cross(edge, f);
    float mm = dot(m, m);
    float ee = dot(edge, edge), ff = dot(f, f);
    if (mm <= kParallel * ee * ff) return;
    m /= std::sqrt(mm);
    float g = dot(a - p, m), closing = dot(d, m);
    float side = g >= 0 ? 1.0f : -1.0f;
    if (side * closing >= 0 || side * g < r) return;
    float t = (side * r - g) / closing;
    if (t > e.t) return;
    Vector3 w = p - (a + d * t);
    float ef = dot(edge, f), ew = dot(edge, w), fw = dot(f, w);
    float den = ee * ff - ef * ef;
    float s = (ef * fw - ff * ew) / den;
    float u = (ee * fw - ef * ew) / den;
    if (s < 0 || s > 1 || u < 0 || u > 1) return;
    e.Take(t, m * side, p + edge * s);
}

bool InsideTriangle(const Triangle& tri, const Vector3& p) {
    for (int i = 0; i < 3; ++i) {
        const Vector3& v = tri.v[size_t(i)];
        const Vector3& w = tri.v[size_t((i + 1) % 3)];
        if (dot(cross(w - v, p - v), tri.normal) < 0) return false;
    }
    return true;
}

// Closest points of two segments; returns their squared distance.
float ClosestOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                        Vector3& c2) {
    constexpr float kShort = 1e-12f;
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    if (a <= kShort && e <= kShort) {
    } else if (a <= kShort) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = dot(d1, r);
        if (e <= kShort) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = dot(d1, d2);
            float den = a * e - b * b;
            s = den > 0 ? std::clamp((b * f - c * e) / den, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return dot(c1 - c2, c1 - c2);
}

Vector3 ClosestOnTriangle(const Vector3& p, const Triangle& tri) {
    const Vector3 &a = tri.v[0], &b = tri.v[1], &c = tri.v[2];
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

float TriangleGap(const Capsule& capsule, const Triangle& tri, Vector3& normal, Vector3& point) {
    const Vector3& n = tri.normal;
    float sa = dot(n, capsule.a - tri.v[0]), sb = dot(n, capsule.b - tri.v[0]);
    if ((sa <= 0) != (sb <= 0)) {
        // The axis goes through the triangle's plane: out along the normal, the shorter way.
        Vector3 crossing = capsule.a + (capsule.b - capsule.a) * (sa / (sa - sb));
        if (InsideTriangle(tri, crossing)) {
            float up = capsule.radius - std::min(sa, sb), down = capsule.radius + std::max(sa, sb);
            normal = up <= down ? n : -n;
            point = crossing;
            return -std::min(up, down);
        }
    }
    float best = std::numeric_limits<float>::infinity();
    Vector3 onAxis{0, 0, 0};
    for (const Vector3* end : {&capsule.a, &capsule.b}) {
        Vector3 q = ClosestOnTriangle(*end, tri);
        float d2 = dot(*end - q, *end - q);
        if (d2 < best) best = d2, onAxis = *end, point = q;
    }
    for (int i = 0; i < 3; ++i) {
        Vector3 c1, c2;
        float d2 = ClosestOnSegments(capsule.a, capsule.b, tri.v[size_t(i)], tri.v[size_t((i + 1) % 3)], c1, c2);
        if (d2 < best) best = d2, onAxis = c1, point = c2;
    }
    float distance = std::sqrt(best);
    normal = Unit(onAxis - point, sa + sb >= 0 ? n : -n);
    return distance - capsule.radius;
}

// The box's frame: the capsule and motion in the box's axes, and back.
Vector3 ToBox(const Box& box, const Vector3& v) {
    Vector3 r = v - box.centre;
    return {dot(r, box.axes[0]), dot(r, box.axes[1]), dot(r, box.axes[2])};
}
Vector3 DirectionToBox(const Box& box, const Vector3& v) {
    return {dot(v, box.axes[0]), dot(v, box.axes[1]), dot(v, box.axes[2])};
}
Vector3 DirectionFromBox(const Box& box, const Vector3& v) {
    return box.axes[0] * v.x + box.axes[1] * v.y + box.axes[2] * v.z;
}
Vector3 FromBox(const Box& box, const Vector3& v) { return box.centre + DirectionFromBox(box, v); }

// Gap of the segment `a`-`b` (box axes) to the box of half extents `h`: the squared distance to
// the box is convex along the segment and quadratic between the points where it crosses a face
// plane, so each piece is minimised exactly.
float BoxGapLocal(const Vector3& a, const Vector3& b, const Vector3& h, float r, Vector3& normal, Vector3& point) {
    Vector3 f = b - a;
    std::array<float, 8> cuts{0, 1};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (f[i] == 0) continue;
        for (float plane : {-h[i], h[i]}) {
            float u = (plane - a[i]) / f[i];
            if (u > 0 && u < 1) cuts[size_t(count++)] = u;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + count);
    float bestSq = std::numeric_limits<float>::infinity(), bestU = 0;
    for (int k = 0; k + 1 < count; ++k) {
        float u0 = cuts[size_t(k)], u1 = cuts[size_t(k + 1)];
        Vector3 mid = a + f * (0.5f * (u0 + u1));
        float qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            if (mid[i] >= -h[i] && mid[i] <= h[i]) continue;
            float plane = mid[i] > h[i] ? h[i] : -h[i];
            qa += f[i] * f[i];
            qb += 2 * f[i] * (a[i] - plane);
        }
        float u = qa > 0 ? std::clamp(-qb / (2 * qa), u0, u1) : u0;
        Vector3 p = a + f * u;
        Vector3 excess = p - glm::clamp(p, -h, h);
        float sq = dot(excess, excess);
        if (sq < bestSq) bestSq = sq, bestU = u;
    }
    Vector3 onAxis = a + f * bestU;
    point = glm::clamp(onAxis, -h, h);
    if (bestSq > 1e-14f) {
        float distance = std::sqrt(bestSq);
        normal = (onAxis - point) / distance;
        return distance - r;
    }
    // The axis runs through the box: out along the separating axis that needs the shortest push,
    // a face normal or the axis crossed with an edge.
    float bestPush = std::numeric_limits<float>::infinity();
    normal = Vector3(0, 1, 0);
    auto tryAxis = [&](Vector3 axis) {
        float len = glm::length(axis);
        if (len < 1e-5f) return;
        axis /= len;
        float reach = h.x * std::abs(axis.x) + h.y * std::abs(axis.y) + h.z * std::abs(axis.z);
        float pa = dot(a, axis), pb = dot(b, axis);
        float outPlus = reach - std::min(pa, pb), outMinus = reach + std::max(pa, pb);
        if (outPlus < bestPush) bestPush = outPlus, normal = axis;
        if (outMinus < bestPush) bestPush = outMinus, normal = -axis;
    };
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0);
        axis[i] = 1;
        tryAxis(axis);
        tryAxis(cross(axis, f));
    }
    // The box's point there: where its deepest end comes out through the box's surface.
    Vector3 deepest = dot(a, normal) <= dot(b, normal) ? a : b;
    float reach = h.x * std::abs(normal.x) + h.y * std::abs(normal.y) + h.z * std::abs(normal.z);
    point = glm::clamp(deepest + normal * (reach - dot(deepest, normal)), -h, h);
    return -(bestPush + r);
}

// An end of the cast capsule meeting the rounded box (box axes): where the ray enters the box
// grown by `r`, then the rounded edges or corner of the region it enters through.
void EndOnBox(const Vector3& o, const Vector3& d, const Vector3& h, float r, Earliest& e) {
    float tmin = 0, tmax = e.t;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        float extent = h[i] + r;
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -extent || o[i] > extent) return;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-extent - o[i]) * inv, t2 = (extent - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) tmin = t1, axis = i;
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return;
    }
    Vector3 p = o + d * tmin;
    int outside = 0, count = 0;
    for (int i = 0; i < 3; ++i)
        if (p[i] < -h[i] || p[i] > h[i]) outside |= 1 << i, ++count;
    if (count <= 1) {
        Vector3 n(0);
        if (axis >= 0) {
            n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
        } else {
            // Starting within the skin of a face (inside the box itself is an overlap, found before).
            if (count == 0) return;
            axis = outside == 1 ? 0 : outside == 2 ? 1 : 2;
            n[axis] = p[axis] > 0 ? 1.0f : -1.0f;
            if (dot(n, d) >= 0) return;
        }
        e.Take(tmin, n, p - n * r);
        return;
    }
    // The edge through the region's corner (along the one axis p is within), or the three edges
    // that meet at the corner.
    Vector3 corner(p.x < 0 ? -h.x : h.x, p.y < 0 ? -h.y : h.y, p.z < 0 ? -h.z : h.z);
    for (int k = 0; k < 3; ++k) {
        bool along = (outside & (1 << k)) == 0;
        if (count == 2 && !along) continue;
        Vector3 from = corner, to = corner;
        if (count == 2) {
            from[k] = -h[k];
            to[k] = h[k];
        } else {
            to[k] = -corner[k];
        }
        EndOnEdge(o, d, from, to, r, e);
    }
}

// Whether points spanning from `lowest` to `highest` along the cast capsule's axis (measured from
// its end `a`) stay beyond one end of it all along the motion: then only the capsule's rounded
// ends can meet them, never its side.
bool BeyondAnEnd(float lowest, float highest, float length, const Vector3& axis, const Vector3& d, float reach) {
    float shift = -dot(d, axis) * reach;
    return highest + std::max(shift, 0.0f) < 0 || lowest + std::min(shift, 0.0f) > length;
}

// A cast that starts overlapping: true when it does, with `blocked` when the motion goes in.
bool FinishStart(float gap, const Vector3& normal, const Vector3& point, const Vector3& d, Hit& hit, bool& blocked) {
    if (gap >= 0) return false;
    blocked = dot(normal, d) < kInto;
    if (blocked) hit = Hit{0, normal, point};
    return true;
}

} // namespace

bool MakeTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Triangle& out) {
    Vector3 n = cross(b - a, c - a);
    float l = dot(n, n);
    if (!(l > 1e-20f)) return false;
    out.v = {a, b, c};
    out.normal = n / std::sqrt(l);
    return true;
}

bool Cast(const Capsule& capsule, const Vector3& d, float maxDistance, const Triangle& tri, Hit& hit) {
    const Vector3& n = tri.normal;
    float r = capsule.radius;
    float sa = dot(n, capsule.a - tri.v[0]), sb = dot(n, capsule.b - tri.v[0]);
    float nd = dot(n, d), reach = nd * maxDistance;
    if (std::min(sa, sb) + std::min(reach, 0.0f) > r || std::max(sa, sb) + std::max(reach, 0.0f) < -r) return false;
    Vector3 low = glm::min(tri.v[0], glm::min(tri.v[1], tri.v[2])) - Vector3(r);
    Vector3 high = glm::max(tri.v[0], glm::max(tri.v[1], tri.v[2])) + Vector3(r);
    if (std::min(sa, sb) < r && std::max(sa, sb) > -r &&
        glm::all(glm::lessThanEqual(glm::min(capsule.a, capsule.b), high)) &&
        glm::all(glm::greaterThanEqual(glm::max(capsule.a, capsule.b), low))) {
        Vector3 normal, point;
        bool blocked;
        if (FinishStart(TriangleGap(capsule, tri, normal, point), normal, point, d, hit, blocked)) return blocked;
    }
    Earliest e(maxDistance);
    bool sphere = capsule.a == capsule.b;
    for (const Vector3* end : {&capsule.a, &capsule.b}) {
        if (sphere && end == &capsule.b) break;
        float s = dot(n, *end - tri.v[0]);
        float side = s >= 0 ? 1.0f : -1.0f;
        if (side * nd >= 0) {
            if (side * s > r) continue; // outside the triangle's slab and not closing in
        } else {
            // The rounded triangle lies within the slab: nothing is met before the slab is.
            float t = std::max((side * r - s) / nd, 0.0f);
            if (t > e.t) continue;
            Vector3 p = *end + d * t - n * (side * r);
            if (InsideTriangle(tri, p)) {
                e.Take(t, n * side, p);
                continue;
            }
        }
        for (int i = 0; i < 3; ++i) EndOnEdge(*end, d, tri.v[size_t(i)], tri.v[size_t((i + 1) % 3)], r, e);
    }
    if (!sphere) {
        Vector3 f = capsule.b - capsule.a;
        float length = glm::length(f);
        Vector3 axis = f / length;
        float s0 = dot(tri.v[0] - capsule.a, axis), s1 = dot(tri.v[1] - capsule.a, axis),
              s2 = dot(tri.v[2] - capsule.a, axis);
        if (!BeyondAnEnd(std::min(s0, std::min(s1, s2)), std::max(s0, std::max(s1, s2)), length, axis, d, e.t)) {
            for (const auto& v : tri.v) CornerOnSide(v, capsule.a, axis, length, d, r, e);
            for (int i = 0; i < 3; ++i)
                EdgeOnSide(tri.v[size_t(i)], tri.v[size_t((i + 1) % 3)], capsule.a, f, d, r, e);
        }
    }
    if (!e.found) return false;
    hit = Hit{e.t, e.normal, e.point};
    return true;
}

bool Cast(const Capsule& capsule, const Vector3& direction, float maxDistance, const Box& box, Hit& hit) {
    Vector3 a = ToBox(box, capsule.a), b = ToBox(box, capsule.b), d = DirectionToBox(box, direction);
    // A rounded box is its core grown by the rounding: the capsule grows by it instead.
    Vector3 h = box.half - Vector3(box.rounding);
    float r = capsule.radius + box.rounding;
    bool near = true;
    for (int i = 0; i < 3; ++i) {
        float reach = d[i] * maxDistance;
        float lo = std::min(a[i], b[i]), hi = std::max(a[i], b[i]);
        if (lo + std::min(reach, 0.0f) > h[i] + r || hi + std::max(reach, 0.0f) < -h[i] - r) return false;
        if (lo > h[i] + r || hi < -h[i] - r) near = false;
    }
    if (near) {
        Vector3 normal, point;
        bool blocked;
        float gap = BoxGapLocal(a, b, h, r, normal, point);
        point += normal * box.rounding;
        if (FinishStart(gap, DirectionFromBox(box, normal), FromBox(box, point), direction, hit, blocked))
            return blocked;
    }
    Earliest e(maxDistance);
    bool sphere = a == b;
    EndOnBox(a, d, h, r, e);
    if (!sphere) {
        EndOnBox(b, d, h, r, e);
        Vector3 f = b - a;
        float length = glm::length(f);
        Vector3 axis = f / length;
        float middle = -dot(a, axis);
        float spread = h.x * std::abs(axis.x) + h.y * std::abs(axis.y) + h.z * std::abs(axis.z);
        if (!BeyondAnEnd(middle - spread, middle + spread, length, axis, d, e.t)) {
            for (int k = 0; k < 8; ++k) {
                Vector3 v(k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z);
                CornerOnSide(v, a, axis, length, d, r, e);
            }
            for (int k = 0; k < 3; ++k) {
                int i = (k + 1) % 3, j = (k + 2) % 3;
                for (int signs = 0; signs < 4; ++signs) {
                    Vector3 p(0);
                    p[i] = signs & 1 ? h[i] : -h[i];
                    p[j] = signs & 2 ? h[j] : -h[j];
                    Vector3 q = p;
                    p[k] = -h[k];
                    q[k] = h[k];
                    EdgeOnSide(p, q, a, f, d, r, e);
                }
            }
        }
    }
    if (!e.found) return false;
    hit = Hit{e.t, DirectionFromBox(box, e.normal), FromBox(box, e.point + e.normal * box.rounding)};
    return true;
}

bool Cast(const Capsule& capsule, const Vector3& d, float maxDistance, const Capsule& other, Hit& hit) {
    float r = capsule.radius + other.radius;
    {
        Vector3 c1, c2;
        float gap = std::sqrt(ClosestOnSegments(capsule.a, capsule.b, other.a, other.b, c1, c2)) - r;
        Vector3 normal = Unit(c1 - c2, -d);
        bool blocked;
        if (FinishStart(gap, normal, c2 + normal * other.radius, d, hit, blocked)) return blocked;
    }
    Earliest e(maxDistance);
    bool sphere = capsule.a == capsule.b, otherSphere = other.a == other.b;
    for (const Vector3* end : {&capsule.a, &capsule.b}) {
        if (sphere && end == &capsule.b) break;
        EndOnEdge(*end, d, other.a, other.b, r, e);
    }
    if (!sphere) {
        Vector3 f = capsule.b - capsule.a;
        float length = glm::length(f);
        Vector3 axis = f / length;
        for (const Vector3* end : {&other.a, &other.b}) {
            if (otherSphere && end == &other.b) break;
            CornerOnSide(*end, capsule.a, axis, length, d, r, e);
        }
        if (!otherSphere) EdgeOnSide(other.a, other.b, capsule.a, f, d, r, e);
    }
    if (!e.found) return false;
    // The features were met by the axes grown by both radii: the touch is on the other's surface.
    hit = Hit{e.t, e.normal, e.point + e.normal * other.radius};
    return true;
}

float Gap(const Capsule& capsule, const Box& box, Vector3& normal, Vector3& point) {
    Vector3 local, onBox;
    float gap = BoxGapLocal(ToBox(box, capsule.a), ToBox(box, capsule.b), box.half - Vector3(box.rounding),
                            capsule.radius + box.rounding, local, onBox);
    normal = DirectionFromBox(box, local);
    point = FromBox(box, onBox + local * box.rounding);
    return gap;
}

float Gap(const Capsule& capsule, const Triangle& triangle, Vector3& normal, Vector3& point) {
    return TriangleGap(capsule, triangle, normal, point);
}

float Gap(const Capsule& capsule, const Capsule& other, Vector3& normal, Vector3& point) {
    Vector3 c1, c2;
    float distance = std::sqrt(ClosestOnSegments(capsule.a, capsule.b, other.a, other.b, c1, c2));
    normal = Unit(c1 - c2, Vector3(0, 1, 0));
    point = c2 + normal * other.radius;
    return distance - capsule.radius - other.radius;
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Triangle& tri,
             float& distance, Vector3& normal) {
    Vector3 e1 = tri.v[1] - tri.v[0], e2 = tri.v[2] - tri.v[0];
    Vector3 p = cross(direction, e2);
    float det = dot(e1, p);
    if (std::abs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    Vector3 s = origin - tri.v[0];
    float u = dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 q = cross(s, e1);
    float v = dot(direction, q) * inv;
    if (v < 0 || u + v > 1) return false;
    float t = dot(e2, q) * inv;
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = dot(tri.normal, direction) < 0 ? tri.normal : -tri.normal;
    return true;
}

} // namespace engine::physics::exact
