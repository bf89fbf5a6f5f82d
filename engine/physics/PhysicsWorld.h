// The engine's physics module: the one collision world with every enabled collider in it, synced
// from the transforms before every query and every physics step, and the trigger messages sent
// in each physics step. Registers itself with the application when first used. Only colliders
// whose pose, shape or layer changed since the last sync are visited: idle ones cost nothing.
// Triggers cost what is near the movers: each step looks only at the trigger pairs the
// broadphase keeps, skips those nothing listens to, answers the rest with an exact overlap test,
// and sweeps only a mover that went farther than its own size since the last step.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionWorld.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Collider;
class Component;
class GameObject;
class Mesh;

class PhysicsWorld final : public FrameSystem {
public:
    static PhysicsWorld& Instance();

    physics::CollisionWorld& World() { return world; }
    // Brings every collider that moved to its transform's pose; free when nothing has moved.
    void SyncTransforms();
    size_t ColliderCount() const { return colliders.size(); }
    // Every collider in the world, in the order they came in (for debug drawing).
    const std::vector<Collider*>& Colliders() const { return colliders; }

    // After tweens and other fixed-step movers.
    int Order() const override { return 100; }
    const char* ProfileName() const override { return "Physics"; }
    void FixedStep() override;
    void Reset() override;

    // Called by colliders and the kinematic marker.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's pose, shape or layer changed: it is synced at the next query.
    void PoseChanged(Collider& collider);
    void TriggerChanged(Collider& collider);
    // The components or tag of the collider's object changed: who listens to its triggers may have.
    void HearingChanged(Collider& collider);
    void MoversChanged(GameObject& object);
    // A character controller moved by itself: the point is kept for the step's trigger sweep.
    void Moved(Collider& collider);
    // Shapes shared by every collider of the same mesh and scale, or the same box: a land of
    // equal blocks builds, and frees, one shape.
    std::shared_ptr<physics::CollisionShape> SharedMeshShape(
        const Mesh& mesh, const Vector3& scale, const std::function<std::unique_ptr<physics::CollisionShape>()>& build);
    std::shared_ptr<physics::CollisionShape> SharedBoxShape(const Vector3& halfExtents);

private:
    enum class TriggerEvent { Enter, Stay, Exit };
    struct Message {
        TriggerEvent event;
        Ref<Collider> trigger;
        Ref<Collider> mover;
    };
    // A list of messages to fill and deliver: a trigger callback may deactivate a collider,
    // which sends exits from inside the delivery.
    using MessageList = NestedScratch<Message>::Lease;

    template <class Key>
    struct ShapeCache {
        std::map<Key, std::weak_ptr<physics::CollisionShape>> shapes;
        size_t pruneAt = 64;
    };

    PhysicsWorld();
    template <class Key, class Build>
    static std::shared_ptr<physics::CollisionShape> Shared(ShapeCache<Key>& cache, const Key& key, const Build& build);
    void Sync(Collider& collider);
    void RefreshMover(Collider& collider);
    // A mover that went farther than its size since the last step: the triggers it passed.
    void SweepPath(Collider& mover);
    // A step's messages: entries and stays, passes (an entry and an exit within the step), exits.
    struct StepMessages {
        MessageList touches, passes, exits;
    };
    void UpdatePair(uint32_t slot, StepMessages& messages);
    // The exits of the pairs of `collider` that are touching, and those pairs dropped.
    void EndPairsOf(Collider& collider, std::vector<Message>& messages);
    // Drops the pairs `collider` no longer makes (it stopped being a trigger or a mover, or
    // nothing listens to them any more).
    void DropUnwantedPairs(Collider& collider);
    // The pair filter: whether a component of either body's object listens to the other.
    static bool PairHeard(const physics::Body& a, const physics::Body& b);
    // Works out again what the components of the collider's object listen to, when they changed.
    static void RefreshHearing(Collider& collider);
    // Whether a component of `listener`'s object would act on a trigger message about `other`.
    static bool Hears(Collider& listener, const Collider& other);
    static bool HearsStays(Collider& listener);
    void Deliver(const std::vector<Message>& messages);
    void Send(TriggerEvent event, Collider& to, Collider& other);

    physics::CollisionWorld world;
    std::vector<Collider*> colliders;
    std::vector<Collider*> stale; // slots of colliders that left before the sync are null
    std::vector<Collider*> movers;
    uint64_t stepCount = 0;
    ShapeCache<std::tuple<uint64_t, uint64_t, float, float, float>> meshShapes;
    ShapeCache<std::tuple<float, float, float>> boxShapes;
    // Exits of pairs whose collider lost its shape during a sync, sent with the next step's.
    std::vector<Message> pendingExits;

    // Scratch space kept between steps, so that a steady step allocates nothing.
    std::vector<Vector3> pathScratch;
    std::vector<physics::WorldHit> hitScratch;
    NestedScratch<Message> messageScratch;
    NestedScratch<Ref<Component>> sendScratch;
};

} // namespace engine
