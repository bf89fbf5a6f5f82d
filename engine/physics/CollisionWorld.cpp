#include "engine/physics/CollisionWorld.h"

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

bool Accepts(const btCollisionObject* object, const QueryFilter& filter) {
    auto* body = static_cast<const Body*>(object->getUserPointer());
    if (!body || body == filter.ignoreBody) return false;
    if (filter.ignoreOwner && body->owner == filter.ignoreOwner) return false;
    if ((filter.layerMask & LayerMask::Bit(body->layer)) == 0) return false;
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
        float reach = hasHit ? hit.distance : maxDistance;
        float distance;
        Vector3 normal;
        if (body->shape->Kind() == ShapeKind::Mesh) {
            if (!MeshEntry(object, proxy, reach, distance, normal)) return true;
        } else {
            const btTransform& pose = object->getWorldTransform();
            btTransform inverse = pose.inverse();
            Vector3 localOrigin = FromBt(inverse(ToBt(origin)));
            Vector3 localDirection = FromBt(inverse.getBasis() * ToBt(direction));
            if (!body->shape->RayEntry(localOrigin, localDirection, reach, distance, normal)) return true;
            normal = FromBt(pose.getBasis() * ToBt(normal));
        }
        if (hasHit && distance >= hit.distance) return true;
        hasHit = true;
        hit.distance = distance;
        hit.fraction = distance / maxDistance;
        hit.point = origin + direction * distance;
        hit.normal = math::Normalized(normal);
        hit.body = body;
        return true;
    }

    bool MeshEntry(const btCollisionObject* object, const btBroadphaseProxy* proxy, float reach, float& distance,
                   Vector3& normal) const {
        // Padded: a flat mesh has flat bounds, and the ray must not shrink to nothing inside them.
        constexpr float kPad = 0.01f;
        float enter = 0, exit = reach;
        for (int i = 0; i < 3; ++i) {
            float lo = float(proxy->m_aabbMin[i]) - kPad, hi = float(proxy->m_aabbMax[i]) + kPad;
            if (direction[i] == 0) {
                if (origin[i] < lo || origin[i] > hi) return false;
                continue;
            }
            float a = (lo - origin[i]) / direction[i], b = (hi - origin[i]) / direction[i];
            enter = std::max(enter, std::min(a, b));
            exit = std::min(exit, std::max(a, b));
        }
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

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    btVector3 direction;
    WorldHit hit;
    bool hasHit = false;
    ClosestSweep(const QueryFilter& f, const btVector3& dir) : filter(f), direction(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the motion leaves or slides along does not block it.
        if (n.dot(direction) > btScalar(-1e-4)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.fraction = float(result.m_hitFraction);
        hit.normal = FromBt(n.normalized());
        hit.point = FromBt(result.m_hitPointLocal);
        hit.body = BodyOf(result.m_hitCollisionObject);
        hasHit = true;
        return result.m_hitFraction;
    }
};

struct AllSweep : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    std::vector<WorldHit>& hits;
    AllSweep(const QueryFilter& f, std::vector<WorldHit>& out) : filter(f), hits(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        Body* body = BodyOf(result.m_hitCollisionObject);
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

struct ContactCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const QueryFilter& filter;
    std::vector<Contact>& contacts;
    ContactCollector(const btCollisionObject* p, const QueryFilter& f, std::vector<Contact>& out)
        : probe(p), filter(f), contacts(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, filter); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() >= 0) return 0;
        bool probeIsA = a->getCollisionObject() == probe;
        Contact c;
        c.distance = float(cp.getDistance());
        c.normal = FromBt(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        c.point = FromBt(probeIsA ? cp.m_positionWorldOnB : cp.getPositionWorldOnA());
        const btCollisionObjectWrapper* other = probeIsA ? b : a;
        c.body = BodyOf(other->getCollisionObject());
        if (other->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
            auto* triangle = static_cast<const btTriangleShape*>(other->getCollisionShape());
            const btTransform& t = other->getWorldTransform();
            btVector3 v0 = t(triangle->m_vertices1[0]), v1 = t(triangle->m_vertices1[1]), v2 = t(triangle->m_vertices1[2]);
            btVector3 n = (v1 - v0).cross(v2 - v0);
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

} // namespace

Body::~Body() = default;

struct CollisionWorld::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Nothing asks for overlapping pairs, so the broadphase keeps none.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    mutable btCollisionObject probe;
    Native() { world.setForceUpdateAllAabbs(false); }
};

CollisionWorld::CollisionWorld() : native(std::make_unique<Native>()) {}

CollisionWorld::~CollisionWorld() { Clear(); }

Body* CollisionWorld::Add(const CollisionShape& shape, const Pose& pose, const BodyDesc& desc) {
    auto body = std::make_unique<Body>();
    body->layer = std::clamp(desc.layer, 0, LayerMask::Count - 1);
    body->isTrigger = desc.isTrigger;
    body->owner = desc.owner;
    body->user = desc.user;
    body->shape = &shape;
    body->object = std::make_unique<btCollisionObject>();
    body->object->setCollisionShape(shape.Native());
    body->object->setWorldTransform(ToBt(pose));
    body->object->setUserPointer(body.get());
    body->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (desc.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    native->world.addCollisionObject(body->object.get(), int(LayerMask::Bit(body->layer)), -1);
    body->slot = bodies.size();
    bodies.push_back(std::move(body));
    return bodies.back().get();
}

void CollisionWorld::Remove(Body* body) {
    if (!body || body->slot >= bodies.size() || bodies[body->slot].get() != body) return;
    native->world.removeCollisionObject(body->object.get());
    size_t slot = body->slot;
    if (slot + 1 != bodies.size()) {
        std::swap(bodies[slot], bodies.back());
        bodies[slot]->slot = slot;
    }
    bodies.pop_back();
}

void CollisionWorld::SetPose(Body* body, const Pose& pose) {
    body->object->setWorldTransform(ToBt(pose));
    native->world.updateSingleAabb(body->object.get());
}

void CollisionWorld::SetShape(Body* body, const CollisionShape& shape) {
    body->shape = &shape;
    body->object->setCollisionShape(shape.Native());
    native->world.updateSingleAabb(body->object.get());
}

void CollisionWorld::SetLayer(Body* body, int layer) {
    body->layer = std::clamp(layer, 0, LayerMask::Count - 1);
    if (auto* proxy = body->object->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = int(LayerMask::Bit(body->layer));
}

void CollisionWorld::SetTrigger(Body* body, bool isTrigger) {
    body->isTrigger = isTrigger;
    int flags = body->object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->object->setCollisionFlags(flags | (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

void CollisionWorld::Clear() {
    for (auto& body : bodies) native->world.removeCollisionObject(body->object.get());
    bodies.clear();
}

bool CollisionWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             const QueryFilter& filter, WorldHit& hit) const {
    Vector3 dir = math::Normalized(direction);
    if (dir == math::Zero || !(maxDistance > 0)) return false;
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
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    ClosestSweep callback(filter, ToBt(dir));
    native->world.convexSweepTest(&sphere, from, to, callback, 0);
    if (!callback.hasHit) return false;
    hit = callback.hit;
    hit.distance = hit.fraction * maxDistance;
    return true;
}

bool CollisionWorld::Sweep(const CollisionShape& shape, const Pose& from, const Vector3& to,
                           const QueryFilter& filter, WorldHit& hit) const {
    Vector3 delta = to - from.position;
    float length = math::Magnitude(delta);
    if (!shape.IsConvex() || length <= 1e-7f) return false;
    btTransform a = ToBt(from), b = a;
    b.setOrigin(ToBt(to));
    ClosestSweep callback(filter, ToBt(delta / length));
    native->world.convexSweepTest(shape.Convex(), a, b, callback, 0);
    if (!callback.hasHit) return false;
    hit = callback.hit;
    hit.distance = hit.fraction * length;
    return true;
}

void CollisionWorld::SweepAll(const CollisionShape& shape, const Pose& from, const Vector3& to,
                              const QueryFilter& filter, std::vector<WorldHit>& hits) const {
    Vector3 delta = to - from.position;
    float length = math::Magnitude(delta);
    if (!shape.IsConvex() || length <= 1e-7f) return;
    btTransform a = ToBt(from), b = a;
    b.setOrigin(ToBt(to));
    AllSweep callback(filter, hits);
    native->world.convexSweepTest(shape.Convex(), a, b, callback, 0);
    for (auto& h : hits) h.distance = h.fraction * length;
}

void CollisionWorld::Contacts(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                              std::vector<Contact>& contacts) const {
    native->probe.setCollisionShape(shape.Native());
    native->probe.setWorldTransform(ToBt(pose));
    ContactCollector callback(&native->probe, filter, contacts);
    native->world.contactTest(&native->probe, callback);
}

void CollisionWorld::BodiesInBounds(const Vector3& min, const Vector3& max, const QueryFilter& filter,
                                    std::vector<Body*>& result) const {
    BoundsCollector callback(filter, result);
    native->broadphase.aabbTest(ToBt(min), ToBt(max), callback);
}

void CollisionWorld::Overlaps(const CollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                              std::vector<Body*>& result) const {
    overlapContacts.clear();
    Contacts(shape, pose, filter, overlapContacts);
    for (const auto& c : overlapContacts)
        if (std::find(result.begin(), result.end(), c.body) == result.end()) result.push_back(c.body);
}

} // namespace engine::physics
