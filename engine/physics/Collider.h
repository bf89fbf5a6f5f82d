// The base of every shape that takes part in queries and triggers. A collider is in the physics
// world while it is enabled on an active object, on its object's layer, and follows its object's
// transform (position, rotation and scale) at the next query or physics step.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectWatcher.h"
#include "engine/math/Math.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/CollisionWorld.h"

#include <memory>
#include <vector>

namespace engine {

class PhysicsWorld;

class Collider : public Component, private ObjectWatcher {
public:
    // A trigger is passed through; it reports moving colliders that enter, stay in and leave it.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // Centre of the shape in the object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);

    // A moving collider (a character controller, or any collider on an object with an enabled
    // `Kinematic`) sends trigger messages; static ones never do.
    virtual bool IsMoving() const;
    // Where the shape is in the world now (the transform as of the last sync).
    virtual physics::Pose WorldPose() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.property("center", &Collider::Center, &Collider::SetCenter).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    }

protected:
    // The shape for this world scale (absolute values); null when there is nothing to build yet.
    virtual std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const = 0;
    virtual std::shared_ptr<physics::CollisionShape> BuildSharedShape(const Vector3& scale) const;
    // Rotation of the shape inside the object (a capsule lying along x or z).
    virtual Quaternion ShapeRotation() const { return math::Identity(); }
    // Asks for the shape to be rebuilt at the next sync.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    void WorldPoseChanged() override;
    void LayerChanged() override;
    void CompositionChanged() override;

    static constexpr size_t kNotStale = ~size_t(0);

    // Runtime state is never copied: a copy starts outside the world.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }

        physics::Body* body = nullptr;
        std::shared_ptr<physics::CollisionShape> shape;
        bool registered = false;
        bool mover = false;
        bool shapeDirty = true;
        Vector3 builtScale{1, 1, 1};
        size_t index = 0;              // in the world's list of colliders
        size_t staleIndex = kNotStale; // in the world's list of colliders to sync
        // Where a moving collider went since the last step, for triggers it passed through.
        std::vector<Vector3> path;
        physics::Pose lastStepPose;
        bool hasStepPose = false;
        // What the components of its object listen to, as of the object's composition version.
        struct Hearing {
            static constexpr int kMaxTags = 3;
            uint32_t version = ~0u;
            bool everyTag = false; // one of them hears of every collider (or too many tags to list)
            bool stays = false;    // one of them handles stays
            const char* tags[kMaxTags] = {};
            int tagCount = 0;
        } hearing;

        // Out of the world: the shape is kept, so that coming back (a controller switched off
        // for a climb) builds nothing new unless the shape changed meanwhile.
        void Leave() {
            body = nullptr;
            registered = mover = hasStepPose = false;
            staleIndex = kNotStale;
            path.clear();
        }
        void Clear() {
            Leave();
            shape.reset();
            shapeDirty = true;
        }
    };

    bool isTrigger = false;
    Vector3 center{0, 0, 0};
    Runtime runtime;
};

} // namespace engine
