/*
 * Mirrors colliders as bodies in one collision world and turns contacts between movers and
 * triggers into enter, stay and exit callbacks. A reported pose change only queues the collider as
 * stale; the next query or step drains that queue through Sync, which updates shape, layer and
 * pose. A step then tests the movers, compares what they touched with the remembered pairs and
 * queues messages. Callbacks run after the lists are up to date, since they may add, remove or
 * change colliders themselves.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {
namespace {
constexpr size_t kMaxPathPoints = 64;
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders may still be let go of while the program exits.
    static PhysicsWorld* instance = [] {
        auto* created = new PhysicsWorld();
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *instance;
}

void PhysicsWorld::Add(Collider& c) {
    auto& rt = c.runtime;
    if (rt.registered) return;
    rt.Clear();
    rt.registered = true;
    rt.index = colliders.size();
    colliders.push_back(&c);
    c.gameObject().AddWatcher(c);
    // Reads the pose, so the watcher hears of the next move.
    Sync(c);
    RefreshMover(c);
}

void PhysicsWorld::Remove(Collider& c) {
    auto& rt = c.runtime;
    if (!rt.registered) return;
    // A local list, as this may run inside a callback while FixedStep's own list is still being
    // delivered.
    std::vector<Message> messages;
    for (size_t i = 0; i < pairs.size();) {
        if (pairs[i].trigger == &c || pairs[i].mover == &c) {
            if (!pairs[i].transient) messages.push_back({TriggerEvent::Exit, pairs[i].trigger, pairs[i].mover});
            pairs.erase(pairs.begin() + long(i));
        } else {
            ++i;
        }
    }
    // The last entry fills the gap, so nothing has to shift. It must learn its new index, or its
    // own removal would later overwrite another collider's slot.
    Collider* last = colliders.back();
    colliders[rt.index] = last;
    last->runtime.index = rt.index;
    colliders.pop_back();
    // The slot is nulled, not erased, because other stale colliders store their positions in this
    // list.
    if (rt.staleIndex != Collider::kNotStale) stale[rt.staleIndex] = nullptr;
    if (rt.mover) std::erase(movers, &c);
    c.gameObject().RemoveWatcher(c);
    if (rt.body) world.Remove(rt.body);
    rt.Clear();
    Deliver(messages);
}

void PhysicsWorld::PoseChanged(Collider& c) {
    auto& rt = c.runtime;
    // A collider already queued is not queued again, so ten moves between two queries cost one
    // sync.
    if (!rt.registered || rt.staleIndex != Collider::kNotStale) return;
    rt.staleIndex = stale.size();
    stale.push_back(&c);
}

void PhysicsWorld::TriggerChanged(Collider& c) {
    if (c.runtime.body) world.SetTrigger(c.runtime.body, c.IsTrigger());
    ExitPairsOf(c, false);
}

void PhysicsWorld::MoversChanged(GameObject& object) {
    for (Collider* c : object.GetComponents<Collider>())
        if (c->runtime.registered) RefreshMover(*c);
}

void PhysicsWorld::Moved(Collider& c) {
    auto& path = c.runtime.path;
    Vector3 at = c.WorldPose().position;
    if (!path.empty() && path.back() == at) return;
    // At 64 points the oldest 32 go before the new one is added, leaving 33. The sweep then runs
    // straight from the last step's pose to the oldest point kept.
    if (path.size() >= kMaxPathPoints) path.erase(path.begin(), path.begin() + kMaxPathPoints / 2);
    path.push_back(at);
}

void PhysicsWorld::RefreshMover(Collider& c) {
    bool moving = c.IsMoving();
    if (moving == c.runtime.mover) return;
    c.runtime.mover = moving;
    // Otherwise the first step as a mover would sweep from a pose left over from an earlier time
    // as one.
    c.runtime.hasStepPose = false;
    c.runtime.path.clear();
    if (moving) {
        movers.push_back(&c);
    } else {
        std::erase(movers, &c);
        ExitPairsOf(c, true);
    }
}

void PhysicsWorld::ExitPairsOf(Collider& c, bool onlyAsMover) {
    std::vector<Message> messages;
    for (size_t i = 0; i < pairs.size();) {
        bool involved = pairs[i].mover == &c || (!onlyAsMover && pairs[i].trigger == &c);
        if (involved) {
            if (!pairs[i].transient) messages.push_back({TriggerEvent::Exit, pairs[i].trigger, pairs[i].mover});
            pairs.erase(pairs.begin() + long(i));
        } else {
            ++i;
        }
    }
    Deliver(messages);
}

void PhysicsWorld::Sync(Collider& c) {
    auto& rt = c.runtime;
    const Transform& t = c.transform();
    Vector3 scale = t.LossyScale();
    // A plain move or turn keeps the shape. Only the dirty flag or a scale axis more than 1e-5
    // away from the built one asks for another, so rounding does not cause rebuilds.
    if (rt.shapeDirty || glm::any(glm::greaterThan(glm::abs(scale - rt.builtScale), Vector3(1e-5f)))) {
        std::shared_ptr<physics::CollisionShape> shape = c.BuildSharedShape(scale);
        rt.shapeDirty = false;
        rt.builtScale = scale;
        if (!shape) {
            if (rt.body) world.Remove(rt.body);
            rt.body = nullptr;
            rt.shape.reset();
            return;
        }
        if (rt.body) {
            world.SetShape(rt.body, *shape);
        } else {
            physics::BodyDesc desc{c.gameObject().Layer(), c.IsTrigger(), &c.gameObject(), &c};
            rt.body = world.Add(*shape, c.WorldPose(), desc);
        }
        rt.shape = std::move(shape);
    }
    if (!rt.body) return;
    if (rt.body->layer != c.gameObject().Layer()) world.SetLayer(rt.body, c.gameObject().Layer());
    world.SetPose(rt.body, c.WorldPose());
}

void PhysicsWorld::SyncTransforms() {
    // The size is read on each turn: the stale mark is cleared before Sync, so a change reported
    // during it can append to this list.
    for (size_t i = 0; i < stale.size(); ++i) {
        Collider* c = stale[i];
        if (!c) continue;
        c->runtime.staleIndex = Collider::kNotStale;
        Sync(*c);
    }
    stale.clear();
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(const Collider* trigger, const Collider* mover) {
    for (auto& p : pairs)
        if (p.trigger == trigger && p.mover == mover) return &p;
    return nullptr;
}

void PhysicsWorld::Touch(Collider& trigger, Collider& mover, bool insideNow, std::vector<Message>& messages) {
    Collider* t = &trigger;
    Collider* m = &mover;
    // Two moving triggers touch once, not once from each side.
    if (t->runtime.mover && m->IsTrigger() && std::less<Collider*>()(m, t)) std::swap(t, m);
    if (Pair* p = FindPair(t, m)) {
        // With the order fixed above, the second of two moving triggers finds the pair already
        // stamped with this step and stops.
        if (p->step == stepCount) return;
        if (insideNow) {
            p->step = stepCount;
            messages.push_back({TriggerEvent::Stay, t, m});
        }
        return; // passed out of it during the step: the exit comes with the untouched pairs
    }
    // A new pair that was only passed through gets enter and exit at once; the transient mark lets
    // FixedStep drop it without a second exit.
    pairs.push_back({t, m, stepCount, !insideNow});
    messages.push_back({TriggerEvent::Enter, t, m});
    if (!insideNow) messages.push_back({TriggerEvent::Exit, t, m});
}

// Tests where the mover stands now, then sweeps its shape along the way it came since the last
// step, so that a thin trigger crossed between two steps is noticed. A non-convex mover, or one in
// its first step, gets only the first test.
void PhysicsWorld::DetectTriggers(Collider& mover, std::vector<Message>& messages) {
    auto& rt = mover.runtime;
    if (!rt.body || !rt.shape) {
        rt.path.clear();
        return;
    }
    physics::Pose pose = mover.WorldPose();
    physics::QueryFilter filter;
    filter.onlyTriggers = true;
    filter.ignoreOwner = &mover.gameObject();
    std::vector<physics::Body*>& inside = insideScratch;
    std::vector<physics::Body*>& passed = passedScratch;
    inside.clear();
    passed.clear();
    world.Overlaps(*rt.shape, pose, filter, inside);
    if (rt.shape->IsConvex() && rt.hasStepPose) {
        std::vector<Vector3>& points = pathScratch;
        points.clear();
        // With the last step at x = 0, path points 3 and 5 and the pose at 5, the sweeps are 0 to
        // 3 and 3 to 5; the final leg has no length and is skipped.
        points.push_back(rt.lastStepPose.position);
        points.insert(points.end(), rt.path.begin(), rt.path.end());
        points.push_back(pose.position);
        std::vector<physics::WorldHit>& hits = hitScratch;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (math::Distance(points[i], points[i + 1]) < 1e-5f) continue;
            hits.clear();
            world.SweepAll(*rt.shape, physics::Pose{points[i], pose.rotation}, points[i + 1], filter, hits);
            for (const auto& h : hits)
                if (std::find(inside.begin(), inside.end(), h.body) == inside.end() &&
                    std::find(passed.begin(), passed.end(), h.body) == passed.end())
                    passed.push_back(h.body);
        }
    }
    rt.path.clear();
    rt.lastStepPose = pose;
    rt.hasStepPose = true;
    for (physics::Body* b : inside)
        if (auto* t = static_cast<Collider*>(b->user); t && t != &mover) Touch(*t, mover, true, messages);
    for (physics::Body* b : passed)
        if (auto* t = static_cast<Collider*>(b->user); t && t != &mover) Touch(*t, mover, false, messages);
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    ++stepCount;
    std::vector<Message>& messages = stepMessages;
    messages.clear();
    moverSnapshot.assign(movers.begin(), movers.end());
    for (auto& m : moverSnapshot)
        if (Collider* c = m.Get(); c && c->runtime.mover) DetectTriggers(*c, messages);
    moverSnapshot.clear();
    // A pair first touched in step 7 gets enter and, touched again in step 8, stay. If step 9 does
    // not touch it, its stamp is still 8, so it gets exit and is dropped.
    for (size_t i = 0; i < pairs.size();) {
        if (pairs[i].transient) {
            pairs.erase(pairs.begin() + long(i));
        } else if (pairs[i].step != stepCount) {
            messages.push_back({TriggerEvent::Exit, pairs[i].trigger, pairs[i].mover});
            pairs.erase(pairs.begin() + long(i));
        } else {
            ++i;
        }
    }
    Deliver(messages);
    messages.clear();
}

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

void PhysicsWorld::Send(TriggerEvent event, Collider& to, Collider& other) {
    // A deque keeps references to its elements valid when it grows at the end, so a nested Send
    // can add a level while the outer one still walks its own list.
    if (sendScratch.size() <= sendDepth) sendScratch.emplace_back();
    std::vector<Ref<Component>>& targets = sendScratch[sendDepth++];
    targets.clear();
    for (const auto& c : to.gameObject().Components())
        if (!c->IsDestroyQueued()) targets.emplace_back(c.get());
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
    targets.clear();
    --sendDepth;
}

// Weak entries let a shape die with its last holder. An expired entry counts as a miss and is
// overwritten by the new build; a build that gives null is not stored.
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
        // With 50 live shapes left the next prune waits for 100 entries, with 10 left for 64.
        cache.pruneAt = std::max<size_t>(64, cache.shapes.size() * 2);
    }
    return shape;
}

std::shared_ptr<physics::CollisionShape> PhysicsWorld::SharedMeshShape(
    const Mesh& mesh, const Vector3& scale, const std::function<std::unique_ptr<physics::CollisionShape>()>& build) {
    // The version is part of the key, so a mesh with a new version does not get the shape built
    // for its old one.
    return Shared(meshShapes, std::make_tuple(mesh.Id(), mesh.Version(), scale.x, scale.y, scale.z), build);
}

std::shared_ptr<physics::CollisionShape> PhysicsWorld::SharedBoxShape(const Vector3& halfExtents) {
    return Shared(boxShapes, std::make_tuple(halfExtents.x, halfExtents.y, halfExtents.z),
                  [&] { return physics::CollisionShape::Box(halfExtents); });
}

void PhysicsWorld::Reset() {
    // Nobody is sent an exit here. This loop has to run before the collider list is cleared below.
    for (Collider* c : colliders) {
        c->gameObject().RemoveWatcher(*c);
        c->runtime.Clear();
    }
    world.Clear();
    colliders.clear();
    stale.clear();
    movers.clear();
    pairs.clear();
    meshShapes = {};
    boxShapes = {};
    stepCount = 0;
}

} // namespace engine
