/*
 * Keeps the collision world in step with the game's colliders and turns overlaps between triggers
 * and movers into enter, stay and exit messages. Pose changes only queue a collider;
 * SyncTransforms later rebuilds its shape or moves its body. FixedStep syncs, sweeps the path of
 * each mover to find volumes it crossed between steps, compares each cached pair with its state
 * from the step before, and delivers the messages last. Handlers may add, remove or change
 * colliders, so messages are collected first and sent once the pair cache is no longer being
 * walked.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr size_t kMaxPathPoints = 64;
}

// The pair cache asks PairHeard which pairs are worth keeping, so overlaps that no component
// listens to need not be tracked.
PhysicsWorld::PhysicsWorld() { world.TriggerPairs().SetFilter(&PhysicsWorld::PairHeard); }

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders may still be let go of while the program exits.
    static PhysicsWorld* instance = [] {
        auto* created = new PhysicsWorld();
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *instance;
}

// Adding twice does nothing. The index is taken before the push, and the mover flag is set before
// Sync because Sync copies it into the new body's description.
void PhysicsWorld::Add(Collider& c) {
    auto& rt = c.runtime;
    if (rt.registered) return;
    rt.Leave();
    rt.registered = true;
    rt.index = colliders.size();
    colliders.push_back(&c);
    c.gameObject().AddWatcher(c);
    // A mover's body is made as one.
    rt.mover = c.IsMoving();
    if (rt.mover) movers.push_back(&c);
    // Reads the pose, so the watcher hears of the next move.
    Sync(c);
}

// Pairs are ended while the body still exists, and the exits go out at the very end, when the
// collider has left all lists, so a handler that changes the world again meets a consistent state.
void PhysicsWorld::Remove(Collider& c) {
    auto& rt = c.runtime;
    if (!rt.registered) return;
    MessageList messages(messageScratch);
    EndPairsOf(c, *messages);
    Collider* last = colliders.back();
    // The last collider fills the gap, so removal needs no shifting: taking out index 1 of 4 moves
    // index 3 to 1, and its stored index must follow.
    colliders[rt.index] = last;
    last->runtime.index = rt.index;
    colliders.pop_back();
    // The entry is blanked rather than erased, because other stale colliders remember their
    // positions in this list. SyncTransforms skips the null.
    if (rt.staleIndex != Collider::kNotStale) stale[rt.staleIndex] = nullptr;
    if (rt.mover) std::erase(movers, &c);
    c.gameObject().RemoveWatcher(c);
    if (rt.body) world.Remove(rt.body);
    rt.Leave();
    Deliver(*messages);
}

// Only notes that the pose is out of date. staleIndex keeps a collider from being queued twice, so
// many moves between two syncs cost one Sync.
void PhysicsWorld::PoseChanged(Collider& c) {
    auto& rt = c.runtime;
    if (!rt.registered || rt.staleIndex != Collider::kNotStale) return;
    rt.staleIndex = stale.size();
    stale.push_back(&c);
}

void PhysicsWorld::TriggerChanged(Collider& c) {
    if (!c.runtime.body) return;
    world.SetTrigger(c.runtime.body, c.IsTrigger());
    DropUnwantedPairs(c);
}

// Pairs that nobody hears any more go first; then bodies already overlapping are paired, as a new
// listener would otherwise hear nothing until one of them moved.
void PhysicsWorld::HearingChanged(Collider& c) {
    if (!c.runtime.body) return;
    DropUnwantedPairs(c);
    world.PairWithOverlapping(*c.runtime.body);
}

void PhysicsWorld::MoversChanged(GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->runtime.registered) RefreshMover(*c);
}

// Records the points a mover passes between two steps, so that SweepPath can follow the real route
// instead of a straight line.
void PhysicsWorld::Moved(Collider& c) {
    auto& path = c.runtime.path;
    Vector3 at = c.WorldPose().position;
    if (!path.empty() && path.back() == at) return;
    // At 64 points the oldest 32 go. The sweep then runs straight from the last step's position to
    // the oldest point left, so the path stays connected but loses its early bends.
    if (path.size() >= kMaxPathPoints) path.erase(path.begin(), path.begin() + kMaxPathPoints / 2);
    path.push_back(at);
}

void PhysicsWorld::RefreshMover(Collider& c) {
    bool moving = c.IsMoving();
    if (moving == c.runtime.mover) return;
    c.runtime.mover = moving;
    // Without this, a collider that becomes a mover again would be swept from wherever it was when
    // it last was one.
    c.runtime.hasStepPose = false;
    c.runtime.path.clear();
    if (moving) movers.push_back(&c);
    else std::erase(movers, &c);
    if (!c.runtime.body) return;
    world.SetMoving(c.runtime.body, moving);
    DropUnwantedPairs(c);
}

// Only collects the exits; the caller decides when they are sent. Pairs that never touched vanish
// silently, since no enter was sent for them.
void PhysicsWorld::EndPairsOf(Collider& c, std::vector<Message>& messages) {
    physics::Body* body = c.runtime.body;
    if (!body) return;
    physics::TriggerPairCache& pairs = world.TriggerPairs();
    pairs.ForEachOf(*body, [&](uint32_t slot) {
        const physics::TriggerPairCache::Pair& p = pairs[slot];
        if (p.touched)
            messages.push_back({TriggerEvent::Exit, static_cast<Collider*>(p.trigger->user), static_cast<Collider*>(p.mover->user)});
        pairs.Remove(slot);
    });
}

// Asks the filter again about each pair of this collider, after its trigger state, mover state or
// listeners changed. Touching pairs that are dropped get their exit at once.
void PhysicsWorld::DropUnwantedPairs(Collider& c) {
    physics::Body* body = c.runtime.body;
    if (!body) return;
    MessageList messages(messageScratch);
    physics::TriggerPairCache& pairs = world.TriggerPairs();
    pairs.ForEachOf(*body, [&](uint32_t slot) {
        const physics::TriggerPairCache::Pair& p = pairs[slot];
        if (pairs.Wants(*p.trigger, *p.mover)) return;
        if (p.touched)
            messages->push_back({TriggerEvent::Exit, static_cast<Collider*>(p.trigger->user), static_cast<Collider*>(p.mover->user)});
        pairs.Remove(slot);
    });
    Deliver(*messages);
}

void PhysicsWorld::Sync(Collider& c) {
    auto& rt = c.runtime;
    const Transform& t = c.transform();
    Vector3 scale = t.LossyScale();
    // The shape is rebuilt when marked dirty or when the scale on some axis differs by more than
    // 0.00001 from the one it was built with, so rounding noise in the transform does not cause
    // rebuilds.
    if (rt.shapeDirty || glm::any(glm::greaterThan(glm::abs(scale - rt.builtScale), Vector3(1e-5f)))) {
        std::shared_ptr<physics::CollisionShape> shape = c.BuildSharedShape(scale);
        rt.shapeDirty = false;
        rt.builtScale = scale;
        if (!shape) {
            if (rt.body) {
                // A sync runs inside queries: the exits wait for the next step.
                EndPairsOf(c, pendingExits);
                world.Remove(rt.body);
            }
            rt.body = nullptr;
            rt.shape.reset();
            return;
        }
        // The body must point at the new shape before the old one is released by the assignment
        // below, as the body does not own its shape.
        if (rt.body) world.SetShape(rt.body, *shape);
        rt.shape = std::move(shape);
    }
    // The body is made the first time there is a shape, and again after a spell without one. A
    // collider whose shape cannot be built stays registered without a body.
    if (!rt.body && rt.shape) {
        physics::BodyDesc desc{c.gameObject().Layer(), c.IsTrigger(), &c.gameObject(), &c, rt.mover};
        rt.body = world.Add(*rt.shape, c.WorldPose(), desc);
        return;
    }
    if (!rt.body) return;
    if (rt.body->layer != c.gameObject().Layer()) world.SetLayer(rt.body, c.gameObject().Layer());
    world.SetPose(rt.body, c.WorldPose());
}

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < stale.size(); ++i) {
        Collider* c = stale[i];
        if (!c) continue;
        // Reset before Sync, so a move reported during the sync queues the collider anew. The loop
        // reads the size each time round and so reaches such late entries before the list is
        // cleared.
        c->runtime.staleIndex = Collider::kNotStale;
        Sync(*c);
    }
    stale.clear();
}

// Caches which tags the object's components listen for, and recomputes that only when the set of
// components has a new version.
void PhysicsWorld::RefreshHearing(Collider& c) {
    using Hearing = decltype(c.runtime.hearing);
    Hearing& h = c.runtime.hearing;
    const GameObject& object = c.gameObject();
    if (h.version == object.CompositionVersion()) return;
    h = Hearing{};
    h.version = object.CompositionVersion();
    for (const auto& component : object.Components()) {
        const ComponentType& type = component->Type();
        if (!type.hasTriggerEnter && !type.hasTriggerStay && !type.hasTriggerExit) continue;
        h.stays = h.stays || type.hasTriggerStay;
        // A handler without a tag hears everything. When the tag list is full the object is also
        // treated that way: it may keep pairs it does not need but misses none, and Send still
        // checks each component's own tag.
        if (!type.triggerTag || h.tagCount == Hearing::kMaxTags) {
            h.everyTag = true;
            continue;
        }
        if (std::none_of(h.tags, h.tags + h.tagCount, [&](const char* tag) { return std::strcmp(tag, type.triggerTag) == 0; }))
            h.tags[h.tagCount++] = type.triggerTag;
    }
}

bool PhysicsWorld::HearsStays(Collider& listener) {
    RefreshHearing(listener);
    return listener.runtime.hearing.stays;
}

// One listening side is enough, because messages go to both objects. Bodies without a collider
// behind them are never paired.
bool PhysicsWorld::PairHeard(const physics::Body& a, const physics::Body& b) {
    auto* first = static_cast<Collider*>(a.user);
    auto* second = static_cast<Collider*>(b.user);
    return first && second && (Hears(*first, *second) || Hears(*second, *first));
}

bool PhysicsWorld::Hears(Collider& listener, const Collider& other) {
    RefreshHearing(listener);
    const auto& h = listener.runtime.hearing;
    if (h.everyTag) return true;
    for (int i = 0; i < h.tagCount; ++i)
        if (other.gameObject().CompareTag(h.tags[i])) return true;
    return false;
}

// Finds triggers that the mover went through since the last step, even if it is outside them at
// both ends. Crossings are only stamped on the pair here; UpdatePair turns them into messages.
void PhysicsWorld::SweepPath(Collider& mover) {
    auto& rt = mover.runtime;
    physics::Body* body = rt.body;
    if (!body || !rt.shape) {
        rt.path.clear();
        rt.hasStepPose = false;
        return;
    }
    const physics::Pose pose = body->pose;
    if (rt.hasStepPose && rt.path.empty() && rt.lastStepPose.position == pose.position) {
        rt.lastStepPose = pose;
        return;
    }
    // The first step after becoming a mover has no start pose, so it only records one. Shapes that
    // are not convex are never swept.
    if (rt.hasStepPose && rt.shape->IsConvex()) {
        std::vector<Vector3>& points = pathScratch;
        points.clear();
        points.push_back(rt.lastStepPose.position);
        points.insert(points.end(), rt.path.begin(), rt.path.end());
        points.push_back(pose.position);
        float travelled = 0;
        // Sums the legs of the path instead of taking the distance between its ends, so a mover
        // that went out and came back is swept too.
        for (size_t i = 0; i + 1 < points.size(); ++i) travelled += math::Distance(points[i], points[i + 1]);
        // Within its own size a mover cannot pass all the way through anything it misses at both
        // ends of the step.
        const Vector3 size = body->boundsMax - body->boundsMin;
        // For a mover with bounds of 1 x 2 x 1 the limit is 0.5: after 0.4 it is not swept, after
        // 0.6 each leg is.
        if (travelled > 0.5f * std::min({size.x, size.y, size.z})) {
            physics::QueryFilter filter;
            filter.onlyTriggers = true;
            filter.ignoreOwner = &mover.gameObject();
            physics::TriggerPairCache& pairs = world.TriggerPairs();
            std::vector<physics::WorldHit>& hits = hitScratch;
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                // Skips empty legs, such as the last one when the newest path point is already the
                // current position.
                if (math::Distance(points[i], points[i + 1]) < 1e-5f) continue;
                hits.clear();
                // Each leg uses the rotation at the end of the step; turning along the way is not
                // followed.
                world.SweepAll(*rt.shape, physics::Pose{points[i], pose.rotation}, points[i + 1], filter, hits);
                for (const auto& h : hits)
                    if (uint32_t slot = pairs.Add(*h.body, *body); slot != physics::TriggerPairCache::kNone)
                        pairs[slot].passed = stepCount;
            }
        }
    }
    rt.path.clear();
    rt.lastStepPose = pose;
    rt.hasStepPose = true;
}

// Compares the pair's overlap now with its touched stamp, where 0 means apart. Apart to inside
// gives an enter, inside to apart an exit, and staying inside a stay if either side listens for
// it.
void PhysicsWorld::UpdatePair(uint32_t slot, StepMessages& messages) {
    physics::TriggerPairCache& pairs = world.TriggerPairs();
    physics::TriggerPairCache::Pair& p = pairs[slot];
    auto* trigger = static_cast<Collider*>(p.trigger->user);
    auto* mover = static_cast<Collider*>(p.mover->user);
    const bool was = p.touched != 0;
    // The cheap bounds test comes first and spares the exact one for pairs that are far apart. Its
    // result also decides whether the pair is kept.
    const bool near = world.BroadphaseOverlap(*p.trigger, *p.mover);
    const bool inside = near && world.Overlap(*p.trigger, *p.mover);
    if (inside) {
        p.touched = stepCount;
        if (!was) messages.touches->push_back({TriggerEvent::Enter, trigger, mover});
        else if (HearsStays(*trigger) || HearsStays(*mover)) messages.touches->push_back({TriggerEvent::Stay, trigger, mover});
    } else {
        p.touched = 0;
        if (was) {
            messages.exits->push_back({TriggerEvent::Exit, trigger, mover});
        } else if (p.passed == stepCount) {
            // The mover is outside now and was outside before, yet its path crossed the volume in
            // this step, so it gets both messages. A pair that was touching gets just the exit.
            messages.passes->push_back({TriggerEvent::Enter, trigger, mover});
            messages.passes->push_back({TriggerEvent::Exit, trigger, mover});
        }
    }
    // Parted bounds pair again only when one of them moves.
    if (!near) pairs.Remove(slot);
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    // Counted up before any pair is stamped, so the first step writes 1 and a touching pair cannot
    // look like one with touched at 0.
    ++stepCount;
    StepMessages messages{MessageList(messageScratch), MessageList(messageScratch), MessageList(messageScratch)};
    // Takes over the exits left by syncs since the last step, including the sync just above.
    messages.exits->swap(pendingExits);
    // Must run before the pair loop, since sweeping adds pairs and stamps crossings that the loop
    // reads in the same step.
    for (Collider* c : movers) SweepPath(*c);
    physics::TriggerPairCache& pairs = world.TriggerPairs();
    for (uint32_t slot = 0; slot < pairs.Slots(); ++slot)
        if (pairs[slot].trigger) UpdatePair(slot, messages);
    // Entries first and exits last, so that a mover crossing from one volume into the next of
    // the same object is inside one of them all along.
    Deliver(*messages.touches);
    Deliver(*messages.passes);
    Deliver(*messages.exits);
}

// Each message goes to both objects, the trigger's first. Messages hold references rather than
// plain pointers, so those whose collider has been destroyed by an earlier handler are dropped.
// Exits still reach colliders that were just removed.
void PhysicsWorld::Deliver(const std::vector<Message>& messages) {
    for (const auto& m : messages) {
        Collider* t = m.trigger.Get();
        Collider* v = m.mover.Get();
        if (!t || !v) continue;
        // A side taken out of the world by an earlier message gets no more enters or stays.
        if (m.event != TriggerEvent::Exit && (!t->runtime.registered || !v->runtime.registered)) continue;
        Send(m.event, *t, *v);
        Send(m.event, *v, *t);
    }
}

// The receivers are listed before the first call because a handler may add or remove components
// and upset a walk over them. Each one, and the other collider, is checked again right before its
// call.
void PhysicsWorld::Send(TriggerEvent event, Collider& to, Collider& other) {
    auto lease = sendScratch.Take();
    std::vector<Ref<Component>>& targets = *lease;
    for (const auto& c : to.gameObject().Components()) {
        if (c->IsDestroyQueued()) continue;
        const ComponentType& type = c->Type();
        const bool handles = event == TriggerEvent::Enter  ? type.hasTriggerEnter
                             : event == TriggerEvent::Stay ? type.hasTriggerStay
                                                           : type.hasTriggerExit;
        if (!handles || (type.triggerTag && !other.gameObject().CompareTag(type.triggerTag))) continue;
        targets.emplace_back(c.get());
    }
    if (!targets.empty()) {
        Ref<Collider> otherRef(&other);
        for (auto& ref : targets) {
            Component* c = ref.Get();
            if (!c || !otherRef) continue;
            switch (event) {
            case TriggerEvent::Enter: c->OnTriggerEnter(other); break;
            case TriggerEvent::Stay: c->OnTriggerStay(other); break;
            case TriggerEvent::Exit: c->OnTriggerExit(other); break;
            }
        }
    }
}

// The cache holds weak references, so a shape lives only as long as some collider uses it. An
// expired entry is built anew and overwritten; a failed build is not stored and is tried again
// next time.
template <class Key, class Build>
std::shared_ptr<physics::CollisionShape> PhysicsWorld::Shared(ShapeCache<Key>& cache, const Key& key, const Build& build) {
    if (auto it = cache.shapes.find(key); it != cache.shapes.end())
        if (auto shape = it->second.lock()) return shape;
    std::shared_ptr<physics::CollisionShape> shape(build());
    if (!shape) return shape;
    cache.shapes[key] = shape;
    // Sizes that are no longer used are forgotten now and then, not on every release.
    if (cache.shapes.size() >= cache.pruneAt) {
        std::erase_if(cache.shapes, [](const auto& entry) { return entry.second.expired(); });
        // With 50 shapes still in use the next clearing comes at 100 entries, with 10 at 64, so
        // its cost stays small against the number of shapes added.
        cache.pruneAt = std::max<size_t>(64, cache.shapes.size() * 2);
    }
    return shape;
}

std::shared_ptr<physics::CollisionShape> PhysicsWorld::SharedMeshShape(
    const Mesh& mesh, const Vector3& scale, const std::function<std::unique_ptr<physics::CollisionShape>()>& build) {
    // The version is part of the key, so a changed mesh gets a new shape while colliders still
    // holding the old one keep it.
    return Shared(meshShapes, std::make_tuple(mesh.Id(), mesh.Version(), scale.x, scale.y, scale.z), build);
}

std::shared_ptr<physics::CollisionShape> PhysicsWorld::SharedBoxShape(const Vector3& halfExtents) {
    return Shared(boxShapes, std::make_tuple(halfExtents.x, halfExtents.y, halfExtents.z),
                  [&] { return physics::CollisionShape::Box(halfExtents); });
}

// Drops everything without sending exits, the pending ones included. Each collider's runtime state
// is cleared while the list still names it, and colliders have to be added again to take part.
void PhysicsWorld::Reset() {
    for (Collider* c : colliders) {
        c->gameObject().RemoveWatcher(*c);
        c->runtime.Clear();
    }
    world.Clear();
    colliders.clear();
    stale.clear();
    movers.clear();
    pendingExits.clear();
    meshShapes = {};
    boxShapes = {};
    stepCount = 0;
}

} // namespace engine
