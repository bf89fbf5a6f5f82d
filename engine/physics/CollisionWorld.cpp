/*
 * Keeps bodies in Bullet's bounding-volume tree and answers rays, sweeps, contacts and overlaps
 * against them. A query takes candidates from the tree, filters them through Accepts, and solves
 * them with the exact casts or, for convex sweeps, contacts and mesh rays, with Bullet. A body's
 * pose is held both in Bullet's object and in Body, so changes go through the methods here, which
 * keep the two equal and refresh the bounds. Bounds that come to overlap reach the trigger pairs
 * through the pair cache given to the broadphase. Some const queries share scratch state and must
 * not run at the same time.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/BodyShapes.h"
#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine::physics {
namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
btTransform ToBt(const Pose& pose) {
    return btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                       ToBt(pose.position));
}

// Decides for every filtered query whether a body counts. An object without a Body is refused, so
// BodyOf is not null after this returns true. A null ignoreOwner switches that test off, which
// keeps bodies without an owner in the results.
bool Accepts(const btCollisionObject* object, const QueryFilter& filter) {
    auto* body = static_cast<const Body*>(object->getUserPointer());
    if (!body || body == filter.ignoreBody) return false;
    if (filter.ignoreOwner && body->owner == filter.ignoreOwner) return false;
    if ((filter.layerMask & LayerMask::Bit(body->layer)) == 0) return false;
    // onlyTriggers is enough by itself to let triggers in; hitTriggers need not be set with it.
    if (body->isTrigger) return filter.hitTriggers || filter.onlyTriggers;
    return !filter.onlyTriggers;
}

bool Accepts(btBroadphaseProxy* proxy, const QueryFilter& filter) {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
}

Body* BodyOf(const btCollisionObject* object) {
    return static_cast<Body*>(object->getUserPointer());
}

// The closest hit of a ray among the bodies whose bounds it crosses. Boxes, spheres and capsules
// are solved exactly in their own axes; a mesh's triangles are tested by Bullet over the part of
// the ray inside the mesh's bounds, so that long rays keep their precision.
struct ClosestRay : btBroadphaseRayCallback {
    const QueryFilter& filter;
    Vector3 origin, direction;
    float maxDistance;
    WorldHit hit;
    bool hasHit = false;

    // Fills in the fields Bullet's tree walk reads from the callback. A zero component gets a huge
    // inverse instead of a division by zero: straight down, (0, -1, 0), gives a y inverse of -1
    // and a sign of 1, with large positive inverses on x and z.
    ClosestRay(const Vector3& o, const Vector3& dir, float length, const QueryFilter& f)
        : filter(f), origin(o), direction(dir), maxDistance(length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, filter)) return true;
        Body* body = BodyOf(object);
        // Once something is hit, later bodies are searched only up to that hit. With a hit at 4 on
        // a ray of 10, the next body is tested to 4 and the fraction stored is 0.4.
        float reach = hasHit ? hit.distance : maxDistance;
        float distance;
        Vector3 normal;
        if (body->shape->Kind() == ShapeKind::Mesh) {
            if (!MeshEntry(object, proxy, reach, distance, normal)) return true;
        } else if (!RayEntryOf(*body, origin, direction, reach, distance, normal)) {
            return true;
        }
        // On a tie the body found first stays.
        if (hasHit && distance >= hit.distance) return true;
        hasHit = true;
        hit.distance = distance;
        hit.fraction = distance / maxDistance;
        hit.point = origin + direction * distance;
        hit.normal = math::Normalized(normal);
        hit.body = body;
        return true;
    }

    // Clips the ray to the mesh's bounds one axis at a time, lets Bullet test the piece left over,
    // and turns its fraction back into a distance along the whole ray. Falling from y 100 onto
    // padded bounds of -0.01 to 0.01, the piece runs from 99.99 to 100.01, and a fraction of 0.5
    // gives 100.
    bool MeshEntry(const btCollisionObject* object, const btBroadphaseProxy* proxy, float reach, float& distance,
                   Vector3& normal) const {
        // Padded: a flat mesh has flat bounds, and the ray must not shrink to nothing inside them.
        constexpr float kPad = 0.01f;
        float enter = 0, exit = reach;
        for (int i = 0; i < 3; ++i) {
            float lo = float(proxy->m_aabbMin[i]) - kPad, hi = float(proxy->m_aabbMax[i]) + kPad;
            // A ray parallel to this pair of faces never crosses them: it is either outside for
            // its whole length or not limited by them. Dividing by zero here could give a NaN.
            if (direction[i] == 0) {
                if (origin[i] < lo || origin[i] > hi) return false;
                continue;
            }
            float a = (lo - origin[i]) / direction[i], b = (hi - origin[i]) / direction[i];
            // The two crossings come in either order, depending on the sign of the direction,
            // hence the min and max.
            enter = std::max(enter, std::min(a, b));
            exit = std::min(exit, std::max(a, b));
        }
        // The ray misses the bounds, or they begin beyond the reach.
        if (enter > exit) return false;
        btVector3 from = ToBt(origin + direction * enter), to = ToBt(origin + direction * exit);
        btCollisionWorld::ClosestRayResultCallback triangles(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(object), object->getCollisionShape(),
                                        object->getWorldTransform(), triangles);
        if (!triangles.hasHit()) return false;
        distance = enter + float(triangles.m_closestHitFraction) * (exit - enter);
        normal = FromBt(triangles.m_hitNormalWorld);
        return true;
    }
};

// The closest hit of a sphere swept along a ray among the bodies whose bounds the sweep crosses,
// each solved exactly: boxes (with the rounded edges Bullet gives them), spheres, capsules, and
// the triangles of a mesh along the sweep.
struct ClosestSphereSweep : btBroadphaseRayCallback, TriangleVisitor {
    // Held by reference, so the filter must outlive the callback; the callbacks here live only for
    // one query.
    const QueryFilter& filter;
    exact::Capsule sphere;
    Vector3 direction;
    float maxDistance;
    WorldHit hit;
    bool hasHit = false;
    Body* body = nullptr;

    ClosestSphereSweep(const Vector3& origin, float radius, const Vector3& dir, float length, const QueryFilter& f)
        : filter(f), sphere{origin, origin, radius}, direction(dir), maxDistance(length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    float Reach() const { return hasHit ? hit.distance : maxDistance; }

    // Keeps a hit only if it faces the motion and is nearer than the best so far. For a motion
    // along (1, 0, 0), a floor with normal (0, 1, 0) gives 0 and is passed over, while a wall with
    // normal (-1, 0, 0) gives -1 and is taken.
    void Take(const exact::Hit& h) {
        // A surface the motion leaves or slides along does not block it.
        if (glm::dot(h.normal, direction) > -1e-4f || (hasHit && h.distance >= hit.distance)) return;
        hasHit = true;
        hit.distance = h.distance;
        hit.fraction = h.distance / maxDistance;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.body = body;
        m_lambda_max = h.distance; // nothing farther can be closer
    }

    // Reach is read again for each triangle, so a hit on one shortens the cast against the rest of
    // the same mesh.
    void Visit(const exact::Triangle& triangle, const Vector3&, const Vector3&) override {
        exact::Hit h;
        if (exact::Cast(sphere, direction, Reach(), triangle, h)) Take(h);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, filter)) return true;
        // Must be set before any cast: Take stores it in the hit, and for a mesh it is reached
        // through Visit, which is not told the body.
        body = BodyOf(object);
        exact::Hit h;
        switch (body->shape->Kind()) {
        case ShapeKind::Box:
            if (exact::Cast(sphere, direction, Reach(), BoxOf(*body), h)) Take(h);
            break;
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            if (exact::Cast(sphere, direction, Reach(), RoundOf(*body), h)) Take(h);
            break;
        case ShapeKind::Mesh:
            // The box and round cases make one cast; a mesh instead calls back into Visit for each
            // triangle near what is left of the sweep.
            TrianglesAlong(*body, sphere.a, sphere.a + direction * Reach(), sphere.radius, *this);
            break;
        }
        return true;
    }
};

// The nearest blocking hit of a convex shape swept by Bullet. Bullet offers only hits below
// m_closestHitFraction, so lowering it narrows the search, and leaving it alone after a refused
// surface lets a farther one still be found.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    btVector3 direction;
    WorldHit hit;
    bool hasHit = false;
    ClosestSweep(const QueryFilter& f, const btVector3& dir) : filter(f), direction(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet may give the normal in the hit object's axes; it must be in world space before it
        // is compared with the direction.
        btVector3 n = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the motion leaves or slides along does not block it.
        if (n.dot(direction) > btScalar(-1e-4)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.fraction = float(result.m_hitFraction);
        hit.normal = FromBt(n.normalized());
        // In a convex sweep Bullet gives this point in world space, despite the field's name.
        hit.point = FromBt(result.m_hitPointLocal);
        hit.body = BodyOf(result.m_hitCollisionObject);
        hasHit = true;
        return result.m_hitFraction;
    }
};

// Gathers one entry for each body along the whole sweep. It never lowers m_closestHitFraction,
// since that would hide the bodies behind the first one.
struct AllSweep : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    std::vector<WorldHit>& hits;
    AllSweep(const QueryFilter& f, std::vector<WorldHit>& out) : filter(f), hits(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        Body* body = BodyOf(result.m_hitCollisionObject);
        // A body can be reported more than once, as a mesh is for several triangles; its entry
        // then keeps the smallest fraction.
        for (auto& h : hits)
            if (h.body == body) {
                h.fraction = std::min(h.fraction, float(result.m_hitFraction));
                return m_closestHitFraction;
            }
        WorldHit hit;
        hit.fraction = float(result.m_hitFraction);
        hit.point = FromBt(result.m_hitPointLocal);
        hit.body = body;
        hits.push_back(hit);
        return m_closestHitFraction; // keep looking along the whole path
    }
};

// Turns Bullet's contact points into contacts seen from the probe: the normal points from the
// other body towards the probe, and the point lies on the other body.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const QueryFilter& filter;
    std::vector<Contact>& contacts;
    ContactCollector(const btCollisionObject* p, const QueryFilter& f, std::vector<Contact>& out)
        : probe(p), filter(f), contacts(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are near but not yet touching. Only real penetration is
        // kept, so each stored distance is negative: -0.02 is 2 cm deep.
        if (cp.getDistance() >= 0) return 0;
        bool probeIsA = a->getCollisionObject() == probe;
        Contact c;
        c.distance = float(cp.getDistance());
        // Bullet's normal points from B to A, so it is turned round when the probe is B.
        c.normal = FromBt(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        c.point = FromBt(probeIsA ? cp.m_positionWorldOnB : cp.getPositionWorldOnA());
        const btCollisionObjectWrapper* other = probeIsA ? b : a;
        c.body = BodyOf(other->getCollisionObject());
        // For a mesh, Bullet wraps the single triangle that was touched. Its face normal is kept
        // beside the contact normal because the two can differ at an edge. It follows the winding
        // of the corners, so it need not point towards the probe.
        if (other->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
            auto* triangle = static_cast<const btTriangleShape*>(other->getCollisionShape());
            const btTransform& t = other->getWorldTransform();
            btVector3 v0 = t(triangle->m_vertices1[0]), v1 = t(triangle->m_vertices1[1]), v2 = t(triangle->m_vertices1[2]);
            btVector3 n = (v1 - v0).cross(v2 - v0);
            // The cross product is twice the triangle's area long. Legs of 10 mm at a right angle
            // give 1e-4, squared 1e-8, and pass; a sliver near zero area has no dependable
            // direction and is left without a face.
            if (n.length2() > btScalar(1e-12)) {
                c.onTriangle = true;
                c.faceNormal = FromBt(n.normalized());
                c.faceCorner = FromBt(v0);
            }
        }
        if (c.body) contacts.push_back(c);
        return 0;
    }
};

Body* BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The broadphase reports the bounds that come to overlap as it adds and moves bodies, and the
// bodies it drops; only trigger pairs are kept.
struct TriggerPairFeed : btNullPairCache {
    TriggerPairCache& pairs;
    explicit TriggerPairFeed(TriggerPairCache& p) : pairs(p) {}
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
        Body* first = BodyOf(a);
        Body* second = BodyOf(b);
        if (first && second) pairs.Add(*first, *second);
        // Bullet is given no pair to store; the trigger pairs live in TriggerPairCache alone.
        return nullptr;
    }
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override {
        Body* first = BodyOf(a);
        Body* second = BodyOf(b);
        if (first && second)
            if (uint32_t slot = pairs.Find(*first, *second); slot != TriggerPairCache::kNone) pairs.Remove(slot);
        return nullptr;
    }
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) override {
        // Reached while a body is being taken out of the broadphase, and it reads the body through
        // the proxy, so the Body must still be alive then.
        if (Body* body = BodyOf(proxy)) pairs.RemoveAllOf(*body);
    }
};

struct BoundsCollector : btBroadphaseAabbCallback {
    const QueryFilter& filter;
    std::vector<Body*>& bodies;
    BoundsCollector(const QueryFilter& f, std::vector<Body*>& out) : filter(f), bodies(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (Accepts(object, filter)) bodies.push_back(BodyOf(object));
        return true;
    }
};

// A moving body's broadphase bounds: its own, widened on every side and stretched ahead of the
// way it went since they were last made, so that they outlast many steps of a steady motion.
constexpr float kMovingMargin = 0.1f;
// Multiplies the distance gone since the wide bounds were last made, not the distance of one step;
// kMaxAhead then limits it on each axis.
constexpr float kAheadFactor = 4.0f;
constexpr float kMaxAhead = 2.0f;

bool Contains(const Vector3& outerMin, const Vector3& outerMax, const Vector3& innerMin, const Vector3& innerMax) {
    return glm::all(glm::lessThanEqual(outerMin, innerMin)) && glm::all(glm::lessThanEqual(innerMax, outerMax));
}

} // namespace

Body::Body(Body&&) noexcept = default;
Body& Body::operator=(Body&&) noexcept = default;
Body::~Body() = default;

// The order of the members matters: the broadphase points at `pairs`, and the world at the
// dispatcher, the broadphase and the configuration. Each must be built before its user and
// destroyed after it.
struct CollisionWorld::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    TriggerPairFeed pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // Stands in for the queried shape in Contacts and is never added to the world. It is mutable
    // because contact queries are const yet must set its shape and pose.
    mutable btCollisionObject probe;
    std::vector<Body*> overlapping; // scratch
    explicit Native(TriggerPairCache& triggerPairs) : pairs(triggerPairs) { world.setForceUpdateAllAabbs(false); }
};

CollisionWorld::CollisionWorld() : native(std::make_unique<Native>(triggerPairs)) {}

// Bodies leave while the broadphase and the trigger pairs still exist, because removing one calls
// back into both.
CollisionWorld::~CollisionWorld() { Clear(); }

// Puts a body into the world, reusing a spare one if there is any. A pointer kept after Remove may
// therefore come to name a different body later.
Body* CollisionWorld::Add(const CollisionShape& shape, const Pose& pose, const BodyDesc& desc) {
    std::unique_ptr<Body> body;
    if (spareBodies.empty()) {
        body = std::make_unique<Body>();
        body->object = std::make_unique<btCollisionObject>();
    } else {
        body = std::move(spareBodies.back());
        spareBodies.pop_back();
        // Only Bullet's object is carried over; everything else returns to its defaults, so
        // nothing of the former body leaks into the new one.
        std::unique_ptr<btCollisionObject> object = std::move(body->object);
        *body = Body{};
        body->object = std::move(object);
    }
    // Keeps the layer's bit within the mask: -1 becomes 0, and a layer past the end becomes the
    // last one.
    body->layer = std::clamp(desc.layer, 0, LayerMask::Count - 1);
    body->isTrigger = desc.isTrigger;
    body->isMoving = desc.isMoving;
    body->owner = desc.owner;
    body->user = desc.user;
    body->shape = &shape;
    body->object->setCollisionShape(shape.Native());
    body->object->setWorldTransform(ToBt(pose));
    body->pose = pose;
    // Must come before addCollisionObject, which may report overlaps at once; the pair feed finds
    // the body through this pointer and skips a pair without it. The Body's address stays the same
    // when its unique_ptr moves into the list.
    body->object->setUserPointer(body.get());
    // Movers are static to Bullet too: it simulates nothing here, and poses change only through
    // SetPose.
    body->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (desc.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    body->slot = bodies.size();
    bodies.push_back(std::move(body));
    Body* added = bodies.back().get();
    // The mask of -1 lets every group through; which bodies a query sees is decided by Accepts.
    native->world.addCollisionObject(added->object.get(), int(LayerMask::Bit(added->layer)), -1);
    // A body at rest keeps the bounds Bullet has just made for it; only a mover goes on to the
    // wider ones.
    UpdateBounds(*added, added->isMoving);
    return added;
}

void CollisionWorld::Remove(Body* body) {
    // Ignores null, and a spare body whose slot now lies past the end or belongs to another.
    if (!body || body->slot >= bodies.size() || bodies[body->slot].get() != body) return;
    native->world.removeCollisionObject(body->object.get());
    size_t slot = body->slot;
    // The last body fills the gap, so removal takes constant time but the order of the list
    // changes. Removing slot 0 of three moves the body of slot 2 there, and its own slot must be
    // rewritten to 0.
    if (slot + 1 != bodies.size()) {
        std::swap(bodies[slot], bodies.back());
        bodies[slot]->slot = slot;
    }
    // A few are kept for the next bodies: colliders come and go all through play.
    if (spareBodies.size() < kSpareBodies) spareBodies.push_back(std::move(bodies.back()));
    bodies.pop_back();
}

// Both copies of the pose change together: Bullet's tests read the transform, while the exact
// overlap test reads body->pose.
void CollisionWorld::SetPose(Body* body, const Pose& pose) {
    body->object->setWorldTransform(ToBt(pose));
    body->pose = pose;
    UpdateBounds(*body, true);
}

void CollisionWorld::SetShape(Body* body, const CollisionShape& shape) {
    body->shape = &shape;
    // Set before UpdateBounds, which takes the bounds from the object's current shape.
    body->object->setCollisionShape(shape.Native());
    UpdateBounds(*body, true);
}

// Always refreshes the body's true bounds, which Overlap relies on, and passes bounds to the tree
// only when `broadphase` is set and the body has a proxy.
void CollisionWorld::UpdateBounds(Body& body, bool broadphase) {
    btVector3 lo, hi;
    body.object->getCollisionShape()->getAabb(body.object->getWorldTransform(), lo, hi);
    body.boundsMin = FromBt(lo);
    body.boundsMax = FromBt(hi);
    btBroadphaseProxy* proxy = body.object->getBroadphaseHandle();
    if (!proxy || !broadphase) return;
    if (!body.isMoving) {
        // As the collision world does it: with room for contacts.
        const btVector3 room(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        native->broadphase.setAabb(proxy, lo - room, hi + room, &native->dispatcher);
        return;
    }
    // While a mover stays inside its wide bounds the tree is left alone, which saves the cost of
    // moving a leaf at each step.
    if (Contains(body.broadMin, body.broadMax, body.boundsMin, body.boundsMax)) return;
    const Vector3 centre = (body.boundsMin + body.boundsMax) * 0.5f;
    // A body that went 0.2 m along x since the last bounds gets 0.8 m ahead, 0.9 m with the
    // margin: about nine steps at 0.1 m each. One that went 1 m is held to 2 m instead of 4.
    const Vector3 ahead = glm::clamp((centre - body.broadCentre) * kAheadFactor, Vector3(-kMaxAhead), Vector3(kMaxAhead));
    // The negative part of `ahead` stretches only the lower side and the positive part only the
    // upper, so the side left behind keeps just the margin.
    body.broadMin = body.boundsMin - Vector3(kMovingMargin) + glm::min(ahead, Vector3(0));
    body.broadMax = body.boundsMax + Vector3(kMovingMargin) + glm::max(ahead, Vector3(0));
    body.broadCentre = centre;
    native->broadphase.setAabb(proxy, ToBt(body.broadMin), ToBt(body.broadMax), &native->dispatcher);
}

// Takes effect at the next query, since Accepts reads body->layer; Bullet's group is kept equal to
// it.
void CollisionWorld::SetLayer(Body* body, int layer) {
    body->layer = std::clamp(layer, 0, LayerMask::Count - 1);
    if (auto* proxy = body->object->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = int(LayerMask::Bit(body->layer));
}

void CollisionWorld::SetTrigger(Body* body, bool isTrigger) {
    if (body->isTrigger == isTrigger) return;
    body->isTrigger = isTrigger;
    int flags = body->object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->object->setCollisionFlags(flags | (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // The body may already overlap others, and the broadphase would stay silent about them until a
    // leaf changes.
    PairWithOverlapping(*body);
}

void CollisionWorld::SetMoving(Body* body, bool isMoving) {
    if (body->isMoving == isMoving) return;
    body->isMoving = isMoving;
    // Bounds made afresh: the shape's own for a body at rest, wider ones for a mover.
    body->broadMin = Vector3(1);
    // With the lower corner above the upper one, these bounds contain nothing, so UpdateBounds
    // cannot take its early return for a mover.
    body->broadMax = Vector3(-1);
    // Measured from the present centre, `ahead` comes out as zero, so the first wide bounds have
    // only the margin.
    body->broadCentre = (body->boundsMin + body->boundsMax) * 0.5f;
    UpdateBounds(*body, true);
    // Follows UpdateBounds so that the search uses the body's new leaf.
    PairWithOverlapping(*body);
}

// Offers the pair cache each body whose leaf overlaps this one's, for changes that make old
// overlaps matter. The leaf's volume is used instead of the true bounds, which is the same measure
// as in BroadphaseOverlap.
void CollisionWorld::PairWithOverlapping(Body& body) {
    const auto* proxy = static_cast<const btDbvtProxy*>(body.object->getBroadphaseHandle());
    if (!proxy || !proxy->leaf) return;
    std::vector<Body*>& found = native->overlapping;
    found.clear();
    QueryFilter everything;
    everything.hitTriggers = true;
    BoundsCollector callback(everything, found);
    native->broadphase.aabbTest(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), callback);
    for (Body* other : found) triggerPairs.Add(body, *other);
    found.clear();
}

bool CollisionWorld::BroadphaseOverlap(const Body& a, const Body& b) const {
    // The tree's leaves, which may be larger than the bounds last given: the broadphase looks
    // for new pairs only when a leaf changes.
    const auto* pa = static_cast<const btDbvtProxy*>(a.object->getBroadphaseHandle());
    const auto* pb = static_cast<const btDbvtProxy*>(b.object->getBroadphaseHandle());
    if (!pa || !pb || !pa->leaf || !pb->leaf) return false;
    return Intersect(pa->leaf->volume, pb->leaf->volume);
}

// Goes from cheap to costly: the true bounds, then the exact test where ShapesOverlap has an
// answer for the two kinds, then Bullet's contacts. In that last step only penetration counts, so
// a distance of exactly 0 is no overlap.
bool CollisionWorld::Overlap(const Body& a, const Body& b) const {
    if (!glm::all(glm::lessThanEqual(a.boundsMin, b.boundsMax)) || !glm::all(glm::lessThanEqual(b.boundsMin, a.boundsMax)))
        return false;
    if (std::optional<bool> exact = ShapesOverlap(*a.shape, a.pose, *b.shape, b.pose)) return *exact;
    struct Penetrating : btCollisionWorld::ContactResultCallback {
        bool found = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (cp.getDistance() < 0) found = true;
            return 0;
        }
    } callback;
    native->world.contactPairTest(a.object.get(), b.object.get(), callback);
    return callback.found;
}

void CollisionWorld::Clear() {
    for (auto& body : bodies) native->world.removeCollisionObject(body->object.get());
    bodies.clear();
    spareBodies.clear();
}

// The direction may have any length; distances are measured along its unit vector. `hit` is
// written only when the result is true.
bool CollisionWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             const QueryFilter& filter, WorldHit& hit) const {
    Vector3 dir = math::Normalized(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir == math::Zero || !(maxDistance > 0)) return false;
    // An infinite length would make the end point infinite or NaN. The hit's fraction is then a
    // share of 1e6: a hit at 50 gives 0.00005.
    if (!std::isfinite(maxDistance)) maxDistance = 1e6f;
    ClosestRay callback(origin, dir, maxDistance, filter);
    native->broadphase.rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), callback);
    if (!callback.hasHit) return false;
    hit = callback.hit;
    return true;
}

bool CollisionWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, WorldHit& hit) const {
    Vector3 dir = math::Normalized(direction);
    if (dir == math::Zero || !(maxDistance > 0)) return false;
    if (!std::isfinite(maxDistance)) maxDistance = 1e6f;
    // A zero or negative radius becomes 0.1 mm, so the cast still has a sphere to work with.
    radius = std::max(radius, 1e-4f);
    ClosestSphereSweep callback(origin, radius, dir, maxDistance, filter);
    btVector3 reach(radius, radius, radius);
    // The tree is walked with a line, so each leaf is widened by the radius: a sphere of 0.5 m
    // passing 0.4 m beside a box still gets it as a candidate.
    native->broadphase.rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), callback, -reach, reach);
    if (!callback.hasHit) return false;
    hit = callback.hit;
    return true;
}

bool CollisionWorld::Sweep(const CollisionShape& shape, const Pose& from, const Vector3& to,
                           const QueryFilter& filter, WorldHit& hit) const {
    Vector3 delta = to - from.position;
    float length = math::Magnitude(delta);
    // A mesh cannot be swept, and a motion this short has no usable direction to divide out.
    if (!shape.IsConvex() || length <= 1e-7f) return false;
    // The end starts as a copy of the beginning, so the shape keeps its rotation all along the
    // sweep.
    btTransform a = ToBt(from), b = a;
    b.setOrigin(ToBt(to));
    ClosestSweep callback(filter, ToBt(delta / length));
    native->world.convexSweepTest(shape.Convex(), a, b, callback, 0);
    if (!callback.hasHit) return false;
    hit = callback.hit;
    // Bullet gives only a fraction: 0.25 of a 4 m sweep is 1 m.
    hit.distance = hit.fraction * length;
    return true;
}

// Adds the bodies met to `hits` in the order Bullet reports them, not by distance.
void CollisionWorld::SweepAll(const CollisionShape& shape, const Pose& from, const Vector3& to,
                              const QueryFilter& filter, std::vector<WorldHit>& hits) const {
    Vector3 delta = to - from.position;
    float length = math::Magnitude(delta);
    if (!shape.IsConvex() || length <= 1e-7f) return;
    btTransform a = ToBt(from), b = a;
    b.setOrigin(ToBt(to));
    AllSweep callback(filter, hits);
    native->world.convexSweepTest(shape.Convex(), a, b, callback, 0);
    // The whole list is converted with this sweep's length, so it must not hold entries from
    // another sweep.
    for (auto& h : hits) h.distance = h.fraction * length;
}

// Appends to `contacts` without clearing it. The probe is shared by all calls, so two must not run
// at once.
void CollisionWorld::Contacts(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                              std::vector<Contact>& contacts) const {
    native->probe.setCollisionShape(shape.Native());
    native->probe.setWorldTransform(ToBt(pose));
    ContactCollector callback(&native->probe, filter, contacts);
    native->world.contactTest(&native->probe, callback);
}

// Compares with the tree's leaves, which for a mover are wider than the body. The result may
// therefore hold bodies that do not touch the box, and a caller that needs certainty must test
// them further.
void CollisionWorld::BodiesInBounds(const Vector3& min, const Vector3& max, const QueryFilter& filter,
                                    std::vector<Body*>& result) const {
    BoundsCollector callback(filter, result);
    native->broadphase.aabbTest(ToBt(min), ToBt(max), callback);
}

// Bodies that the shape really penetrates, since Contacts drops mere closeness.
void CollisionWorld::Overlaps(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                              std::vector<Body*>& result) const {
    overlapContacts.clear();
    Contacts(shape, pose, filter, overlapContacts);
    // A body with several contacts is listed once, and one the caller already had in `result` is
    // not added again.
    for (const auto& c : overlapContacts)
        if (std::find(result.begin(), result.end(), c.body) == result.end()) result.push_back(c.body);
}

} // namespace engine::physics
