#include "engine/physics/KinematicCapsule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

constexpr int kMaxSlides = 6;
constexpr int kMaxPlanes = 8;
constexpr float kTiny = 1e-6f;
constexpr float kFeasible = 1e-5f;

// The contact planes of one pass, on the stack: a move runs every frame and must not allocate.
struct PlaneSet {
    std::array<Vector3, kMaxPlanes> items;
    int count = 0;
    int size() const { return count; }
    const Vector3& operator[](int i) const { return items[static_cast<size_t>(i)]; }
    const Vector3* begin() const { return items.data(); }
    const Vector3* end() const { return items.data() + count; }
};

void AddPlane(PlaneSet& planes, const Vector3& n) {
    for (const auto& p : planes)
        if (glm::dot(p, n) > 0.9999f) return;
    if (planes.count < kMaxPlanes) planes.items[static_cast<size_t>(planes.count++)] = n;
}

bool Feasible(const Vector3& v, const PlaneSet& planes, int skipA, int skipB) {
    float len = math::Magnitude(v);
    for (int k = 0; k < int(planes.size()); ++k) {
        if (k == skipA || k == skipB) continue;
        if (glm::dot(planes[k], v) < -kFeasible * std::max(len, 1.0f)) return false;
    }
    return true;
}

// The motion closest to `motion` that goes into none of the planes: the motion itself, its
// projection on one plane, on the crease of two planes, or nothing.
Vector3 ClipToPlanes(const Vector3& motion, const PlaneSet& planes) {
    if (Feasible(motion, planes, -1, -1)) return motion;
    Vector3 best(0, 0, 0);
    float bestLen = 0;
    int n = int(planes.size());
    for (int i = 0; i < n; ++i) {
        float d = glm::dot(motion, planes[i]);
        if (d >= 0) continue;
        Vector3 v = motion - planes[i] * d;
        if (glm::dot(planes[i], v) < 0) v -= planes[i] * glm::dot(planes[i], v);
        float len = glm::dot(v, v);
        if (len > bestLen && Feasible(v, planes, i, -1)) best = v, bestLen = len;
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            Vector3 crease = glm::cross(planes[i], planes[j]);
            float cl = math::Magnitude(crease);
            if (cl < 1e-4f) continue;
            crease /= cl;
            Vector3 v = crease * glm::dot(crease, motion);
            float len = glm::dot(v, v);
            if (len > bestLen && Feasible(v, planes, i, j)) best = v, bestLen = len;
        }
    return best;
}

Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }

} // namespace

KinematicCapsule::KinematicCapsule(const CollisionWorld& w, const CapsuleSettings& s) : world(w) {
    SetSettings(s);
}

void KinematicCapsule::SetSettings(const CapsuleSettings& s) {
    settings = s;
    settings.radius = std::max(settings.radius, 0.01f);
    settings.height = std::max(settings.height, 2 * settings.radius);
    settings.skinWidth = std::max(settings.skinWidth, 0.0f);
    settings.stepOffset = std::max(settings.stepOffset, 0.0f);
    settings.slopeLimit = std::clamp(settings.slopeLimit, 0.0f, 180.0f);
    shape = CollisionShape::Capsule(settings.radius, settings.height);
    filter.layerMask = settings.collisionMask;
    filter.hitTriggers = false;
    cosSlopeLimit = std::cos(settings.slopeLimit * math::Deg2Rad);
}

float KinematicCapsule::Gap() const { return std::max(settings.skinWidth, 0.002f); }

exact::Capsule KinematicCapsule::At(const Vector3& centre) const {
    Vector3 half(0, std::max(settings.height * 0.5f - settings.radius, 0.0f), 0);
    return {centre - half, centre + half, settings.radius};
}

// Everything a move from `centre` by `motion` can reach: its slide, a step up and the snap down,
// the rays that look at a ledge's tread, and the skin.
void KinematicCapsule::GatherAround(const Vector3& centre, const Vector3& motion) {
    float pad = Gap() + settings.minTreadDepth + 0.05f;
    float side = std::sqrt(motion.x * motion.x + motion.z * motion.z) + settings.radius + pad;
    float half = settings.height * 0.5f;
    Vector3 min = centre - Vector3(side, half + std::max(-motion.y, 0.0f) + settings.stepOffset + pad, side);
    Vector3 max = centre + Vector3(side, half + std::max(motion.y, 0.0f) + settings.stepOffset + pad, side);
    nearby.Gather(world, filter, min, max);
}

bool KinematicCapsule::IsWalkable(const Vector3& normal) const {
    return normal.y >= cosSlopeLimit - 1e-4f && normal.y > 0;
}

// A contact on a ledge's rim has a tilted normal though the ledge top is flat: what counts is
// the face under the contact point.
bool KinematicCapsule::IsWalkableFace(const Vector3& point, const Vector3& normal, const Vector3& centre) const {
    if (IsWalkable(normal)) return true;
    if (normal.y <= 0.01f) return false;
    Vector3 out = math::Normalized(Horizontal(point - centre));
    WorldHit face;
    Vector3 origin = point + out * 0.02f + math::Up * 0.05f;
    if (!nearby.Raycast(origin, math::Down, 0.1f, face)) return false;
    return IsWalkable(face.normal);
}

// Behind a ledge's rim there must be room to stand, not a wall.
bool KinematicCapsule::HasDeepTread(const Vector3& point, const Vector3& centre) const {
    Vector3 out = math::Normalized(Horizontal(point - centre));
    if (out == math::Zero) return true;
    WorldHit wall;
    return !(settings.minTreadDepth > 0 && nearby.Raycast(point + math::Up * 0.03f, out, settings.minTreadDepth, wall));
}

bool KinematicCapsule::SweepAhead(const Vector3& from, const Vector3& dir, float distance, float& moved,
                                  WorldHit& hit) const {
    float gap = Gap();
    if (!nearby.Cast(At(from), dir, distance + gap, hit)) {
        moved = distance;
        return false;
    }
    float cosine = std::max(-glm::dot(dir, hit.normal), 1e-3f);
    moved = std::clamp(hit.distance - gap / cosine, 0.0f, distance);
    return true;
}

Vector3 KinematicCapsule::PushOut(Vector3 pos) const {
    float gap = Gap();
    for (int round = 0; round < 4; ++round) {
        contacts.clear();
        nearby.Contacts(At(pos), contacts);
        if (contacts.empty()) break;
        // A mesh is a surface: a capsule stuck through one of its triangles leaves by the front
        // face, even when the back or a side is nearer, so that it never ends up inside a
        // closed model.
        float half = std::max(settings.height * 0.5f - settings.radius, 0.0f);
        for (auto& c : contacts) {
            if (!c.onTriangle || glm::dot(c.normal, c.faceNormal) > 0.999f) continue;
            Vector3 deepest = pos + math::Up * (c.faceNormal.y > 0 ? -half : half) - c.faceNormal * settings.radius;
            c.normal = c.faceNormal;
            c.distance = std::min(glm::dot(deepest - c.faceCorner, c.faceNormal), 0.0f);
        }
        // Pushed both up and down (stuck through a whole slab): come out on top.
        bool up = std::any_of(contacts.begin(), contacts.end(),
                              [](const Contact& c) { return c.distance < 0 && c.normal.y > 0.5f; });
        if (up) std::erase_if(contacts, [](const Contact& c) { return c.normal.y < -0.5f; });
        // Solve for one push that clears every contact at once, so that pushing out of one
        // wall does not push into the other one of a corner.
        Vector3 push(0, 0, 0);
        for (int iteration = 0; iteration < 8; ++iteration) {
            bool changed = false;
            for (const auto& c : contacts) {
                float need = gap - c.distance;
                float have = glm::dot(push, c.normal);
                if (have < need - 1e-5f) {
                    push += c.normal * (need - have);
                    changed = true;
                }
            }
            if (!changed) break;
        }
        pos += push;
    }
    return pos;
}

Vector3 KinematicCapsule::Depenetrate() {
    Vector3 before = position;
    GatherAround(position, math::Zero);
    position = PushOut(position);
    return position - before;
}

Vector3 KinematicCapsule::UpPass(const Vector3& pos, float up) {
    float moved;
    WorldHit hit;
    if (SweepAhead(pos, math::Up, up, moved, hit)) flags |= CollisionFlags::Above;
    return pos + math::Up * moved;
}

KinematicCapsule::SideResult KinematicCapsule::SidePass(const Vector3& start, const Vector3& side) const {
    SideResult result;
    Vector3 pos = start;
    Vector3 remaining = side;
    PlaneSet planes;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        float length = math::Magnitude(remaining);
        if (length < kTiny) break;
        Vector3 dir = remaining / length;
        float moved;
        WorldHit hit;
        if (!SweepAhead(pos, dir, length, moved, hit)) {
            pos += remaining;
            break;
        }
        pos += dir * moved;
        Vector3 rest = dir * (length - moved);
        if (IsWalkable(hit.normal)) {
            result.flags |= CollisionFlags::Below;
            AddPlane(planes, hit.normal);
            // Up walkable ground the rest of the move keeps its horizontal length and rises with
            // the slope. Projected onto the slope it would be shortened, but only on the frames
            // whose move reaches the slope within the skin gap, so the walk would go faster the
            // shorter the frames are.
            Vector3 along = rest - math::Up * (glm::dot(rest, hit.normal) / hit.normal.y);
            remaining = Feasible(along, planes, -1, -1) ? along : ClipToPlanes(rest, planes);
        } else {
            // A wall or steep ground stops sideways motion but never lifts the capsule.
            result.flags |= hit.normal.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
            result.blocked = true;
            Vector3 flat = Horizontal(hit.normal);
            AddPlane(planes, math::Magnitude(flat) > 1e-3f ? math::Normalized(flat) : hit.normal);
            remaining = ClipToPlanes(rest, planes);
        }
        if (glm::dot(remaining, side) <= 0) break;
    }
    result.end = pos;
    return result;
}

Vector3 KinematicCapsule::DownPass(const Vector3& start, float down, float snap) {
    Vector3 pos = start;
    Vector3 remaining(0, -(down + snap), 0);
    const Vector3 wanted = remaining;
    PlaneSet planes;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        float length = math::Magnitude(remaining);
        if (length < kTiny) break;
        Vector3 dir = remaining / length;
        float moved;
        WorldHit hit;
        bool hasHit = SweepAhead(pos, dir, length, moved, hit);
        if (slide == 0 && snap > 0) {
            // Snapping down to ground within the step offset, never into the air nor onto steep ground.
            bool walkable = hasHit && IsWalkableFace(hit.point, hit.normal, pos + dir * moved);
            if (!hasHit || (moved > down + 1e-4f && !walkable)) {
                pos.y -= down;
                break;
            }
        }
        if (!hasHit) {
            pos += remaining;
            break;
        }
        pos += dir * moved;
        flags |= CollisionFlags::Below;
        if (IsWalkableFace(hit.point, hit.normal, pos)) {
            grounded = true;
            groundNormal = hit.normal;
            // Closer to the ground than the skin (after riding over a ledge's rim): lift back to
            // the skin gap, so that sideways sweeps do not catch on seams of the floor.
            float below = (hit.distance - moved) * std::max(-glm::dot(dir, hit.normal), 0.0f);
            float deficit = Gap() - below;
            if (deficit > Gap() * 0.25f) {
                float lifted;
                WorldHit above;
                SweepAhead(pos, math::Up, deficit, lifted, above);
                pos.y += lifted;
            }
            break;
        }
        AddPlane(planes, hit.normal);
        // The snap only looks for ground to stand on: steep ground is slid down by the move's
        // own descent, never by the snap's reach, or the slide would grow with the frame rate.
        float left = length - moved;
        if (slide == 0) left = std::min(left, std::max(down - moved, 0.0f));
        remaining = ClipToPlanes(dir * left, planes);
        if (glm::dot(remaining, wanted) <= 0) break;
    }
    return pos;
}

bool KinematicCapsule::TryStep(const Vector3& start, const Vector3& side, float groundProgress, Vector3& end,
                               CollisionFlags& stepFlags) const {
    float lift;
    WorldHit hit;
    SweepAhead(start, math::Up, settings.stepOffset, lift, hit);
    if (lift < 0.01f) return false;
    SideResult raised = SidePass(start + math::Up * lift, side);
    Vector3 sideDir = math::Normalized(side);
    float progress = glm::dot(raised.end - start, sideDir);
    if (progress <= groundProgress + 1e-3f) return false;
    float drop;
    // Down by a little more than the lift, so that ground at the starting height is found too.
    if (!SweepAhead(raised.end, math::Down, lift + Gap(), drop, hit)) return false;
    Vector3 landed = raised.end + math::Down * drop;
    float startFeet = start.y - settings.height * 0.5f;
    if (hit.point.y > startFeet + settings.stepOffset + 1e-3f) return false; // touched above the step height
    bool standable = IsWalkable(hit.normal) ||
                     (IsWalkableFace(hit.point, hit.normal, landed) && HasDeepTread(hit.point, landed));
    if (!standable) return false;
    end = landed;
    stepFlags = (raised.flags & CollisionFlags::Sides) | CollisionFlags::Below;
    return true;
}

CollisionFlags KinematicCapsule::Move(const Vector3& motion) {
    flags = CollisionFlags::None;
    bool wasGrounded = grounded;
    grounded = false;
    GatherAround(position, std::isfinite(motion.x + motion.y + motion.z) ? motion : math::Zero);
    Vector3 pos = PushOut(position);
    if (!(math::Magnitude(motion) >= settings.minMoveDistance) || !std::isfinite(motion.x + motion.y + motion.z)) {
        position = pos;
        grounded = wasGrounded;
        return flags;
    }
    float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    Vector3 side = Horizontal(motion);

    if (up > 0) pos = UpPass(pos, up);

    bool stepped = false;
    if (math::Magnitude(side) > kTiny) {
        SideResult ground = SidePass(pos, side);
        Vector3 chosen = ground.end;
        CollisionFlags sideFlags = ground.flags;
        if (ground.blocked && wasGrounded && up == 0 && settings.stepOffset > 0) {
            float progress = glm::dot(ground.end - pos, math::Normalized(side));
            Vector3 stepEnd;
            CollisionFlags stepFlags;
            if (TryStep(pos, side, progress, stepEnd, stepFlags)) {
                chosen = stepEnd;
                sideFlags = stepFlags;
                stepped = true;
            }
        }
        pos = chosen;
        flags |= sideFlags;
    }

    float snap = (wasGrounded && up == 0 && !stepped) ? settings.stepOffset : 0.0f;
    if (down > 0 || snap > 0 || stepped) pos = DownPass(pos, down, snap);
    if (stepped) grounded = true;
    // Ground met sideways (walking up a ramp) or slid down also counts as ground.
    if (HasFlag(flags, CollisionFlags::Below)) grounded = true;
    position = pos;
    return flags;
}

} // namespace engine::physics
