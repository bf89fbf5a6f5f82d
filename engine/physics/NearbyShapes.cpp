/*
 * Copies the boxes, rounds and mesh triangles near a query out of the collision world and answers
 * casts, rays and contact tests from those copies. Each query first works out the box it can reach
 * and hands it to Cover, which gathers again only when that box sticks out of the gathered one.
 * The query then walks the three lists, drops pieces whose bounds miss the reach and runs the
 * exact test on the rest. Copies do not follow bodies that move, so Clear or a new Gather must
 * come before the next use.
 */
#include "engine/physics/NearbyShapes.h"

#include "engine/physics/BodyShapes.h"

#include <algorithm>

namespace engine::physics {
namespace {

// Reaching past the gathered box gathers this much more around the query, so that a move
// creeping out of it does not gather again at every step.
constexpr float kSlack = 0.25f;
// As the world's sweeps: a hit whose normal is this close to square with the motion is passed.
constexpr float kGrazing = -1e-4f;

// Boxes that merely share a face count as touching. The type is a template parameter because these
// free functions cannot name the private Bounds.
template <class B>
bool Touches(const B& a, const B& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
}

template <class B>
bool Inside(const B& inner, const B& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.min.z >= outer.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}

template <class B>
B Around(const exact::Capsule& c) {
    Vector3 r(c.radius);
    return {glm::min(c.a, c.b) - r, glm::max(c.a, c.b) + r};
}

template <class B>
B Swept(const exact::Capsule& c, const Vector3& motion) {
    B b = Around<B>(c);
    return {b.min + glm::min(motion, Vector3(0)), b.max + glm::max(motion, Vector3(0))};
}

} // namespace

// World and filter stay set, so the next query can gather by itself through Cover, which passes
// this same filter back to Gather by reference.
void NearbyShapes::Clear() {
    hasGathered = false;
    boxes.clear();
    triangles.clear();
    rounds.clear();
}

void NearbyShapes::Gather(const CollisionWorld& w, const QueryFilter& f, const Vector3& min, const Vector3& max) {
    Clear();
    world = &w;
    filter = f;
    gathered = {min, max};
    hasGathered = true;
    candidates.clear();
    w.BodiesInBounds(min, max, f, candidates);
    for (Body* body : candidates) AddBody(*body, gathered);
}

void NearbyShapes::AddBody(Body& body, const Bounds& within) {
    switch (body.shape->Kind()) {
    case ShapeKind::Box: {
        exact::Box box = BoxOf(body);
        // Half size of the upright box around a turned one. With half sizes of 1 and a turn of 45
        // degrees about y, x reaches 0.707 + 0.707 = 1.414.
        Vector3 reach = glm::abs(box.axes[0]) * box.half.x + glm::abs(box.axes[1]) * box.half.y +
                        glm::abs(box.axes[2]) * box.half.z;
        boxes.push_back({box, {box.centre - reach, box.centre + reach}, &body});
        break;
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
        exact::Capsule round = RoundOf(body);
        rounds.push_back({round, Around<Bounds>(round), &body});
        break;
    }
    case ShapeKind::Mesh: {
        struct Collector : TriangleVisitor {
            std::vector<Piece<exact::Triangle>>& out;
            Body* body;
            Collector(std::vector<Piece<exact::Triangle>>& o, Body* b) : out(o), body(b) {}
            void Visit(const exact::Triangle& triangle, const Vector3& min, const Vector3& max) override {
                out.push_back({triangle, {min, max}, body});
            }
        } collector(triangles, &body);
        // A mesh adds just its triangles near the box, while the other kinds are copied whole.
        // That is why a query further out has to gather again.
        TrianglesWithin(body, within.min, within.max, collector);
        break;
    }
    }
}

void NearbyShapes::Cover(const Bounds& reach) {
    if (!world || (hasGathered && Inside(reach, gathered))) return;
    Vector3 slack(kSlack);
    Bounds wider = reach;
    // Keeps the old box inside the new one, so going back does not gather again. Gathered x 0..2
    // and a reach of 1..2.5 give 0..2.5, stored as -0.25..2.75 with the slack.
    if (hasGathered) wider = {glm::min(gathered.min, reach.min), glm::max(gathered.max, reach.max)};
    Gather(*world, filter, wider.min - slack, wider.max + slack);
}

bool NearbyShapes::Cast(const exact::Capsule& capsule, const Vector3& direction, float maxDistance, WorldHit& hit) {
    Bounds reach = Swept<Bounds>(capsule, direction * maxDistance);
    Cover(reach);
    float best = maxDistance;
    Body* met = nullptr;
    exact::Hit h, kept;
    auto consider = [&](const auto& pieces) {
        for (const auto& p : pieces) {
            if (!Touches(p.bounds, reach) || !exact::Cast(capsule, direction, best, p.shape, h)) continue;
            // Has to come before best shrinks, or a wall the capsule slides along (dot 0) would
            // hide a real obstacle further on. It is also why h and kept are separate.
            if (glm::dot(h.normal, direction) > kGrazing) continue;
            best = h.distance;
            kept = h;
            met = p.body;
        }
    };
    consider(boxes);
    consider(triangles);
    consider(rounds);
    if (!met) return false;
    hit.point = kept.point;
    hit.normal = kept.normal;
    hit.distance = kept.distance;
    hit.fraction = maxDistance > 0 ? kept.distance / maxDistance : 0;
    hit.body = met;
    return true;
}

bool NearbyShapes::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, WorldHit& hit) {
    Vector3 end = origin + direction * maxDistance;
    Bounds reach{glm::min(origin, end), glm::max(origin, end)};
    Cover(reach);
    float best = maxDistance;
    Body* met = nullptr;
    Vector3 normal, bestNormal;
    float distance;
    auto take = [&](Body* body) {
        // The first hit is taken even at exactly maxDistance; after that a piece must be strictly
        // nearer, so ties keep the earlier one.
        if (met && distance >= best) return;
        best = distance;
        bestNormal = normal;
        met = body;
    };
    // Boxes, spheres and capsules as the world's rays see them: sharp, and not from inside.
    for (const auto& p : boxes)
        if (Touches(p.bounds, reach) && RayEntryOf(*p.body, origin, direction, best, distance, normal)) take(p.body);
    for (const auto& p : rounds)
        if (Touches(p.bounds, reach) && RayEntryOf(*p.body, origin, direction, best, distance, normal)) take(p.body);
    for (const auto& p : triangles)
        if (Touches(p.bounds, reach) && exact::Raycast(origin, direction, best, p.shape, distance, normal))
            take(p.body);
    if (!met) return false;
    hit.point = origin + direction * best;
    hit.normal = bestNormal;
    hit.distance = best;
    hit.fraction = maxDistance > 0 ? best / maxDistance : 0;
    hit.body = met;
    return true;
}

// Appends without emptying the list. One Contact is reused for all pieces, so faceNormal and
// faceCorner mean something only where onTriangle is set.
void NearbyShapes::Contacts(const exact::Capsule& capsule, std::vector<Contact>& contacts) {
    Bounds reach = Around<Bounds>(capsule);
    Cover(reach);
    Contact c;
    auto consider = [&](const auto& pieces, auto&& describe) {
        for (const auto& p : pieces) {
            if (!Touches(p.bounds, reach)) continue;
            c.distance = exact::Gap(capsule, p.shape, c.normal, c.point);
            // A negative gap is the depth of the overlap; surfaces that just touch, at 0, give no
            // contact.
            if (c.distance >= 0) continue;
            c.body = p.body;
            describe(p.shape);
            contacts.push_back(c);
        }
    };
    consider(boxes, [&](const exact::Box&) { c.onTriangle = false; });
    consider(triangles, [&](const exact::Triangle& t) {
        c.onTriangle = true;
        c.faceNormal = t.normal;
        c.faceCorner = t.v[0];
    });
    consider(rounds, [&](const exact::Capsule&) { c.onTriangle = false; });
}

} // namespace engine::physics
