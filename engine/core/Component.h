// The base of every behaviour attached to a game object.
//
// Lifecycle, as the engine guarantees it:
// - `Awake` runs once, when the component is added to an object that is active in the hierarchy,
//   or at the object's first activation if it was created inactive. Every component of an
//   instantiated tree exists, with its references pointed into the copy, before any `Awake` runs.
// - `OnEnable` runs after `Awake` and on every later activation (of the component or of the object
//   and its ancestors); `OnDisable` on every deactivation and before `OnDestroy`. A hierarchy is
//   visited parent first, and each object's components in the order they were added.
// - `Start` runs once, before the first `Update` (and the first `FixedUpdate`), in the first frame
//   phase that begins after the component was enabled: a component created during an `Update`
//   starts in the next frame.
// - `Update`, `FixedUpdate` and `LateUpdate` run only for enabled components of active objects, in
//   the order of `ExecutionOrder`, then of creation; a type that does not override one of them is
//   never visited for it.
// - Routines started with `StartCoroutine` resume after `Update` and stop when the object is
//   deactivated or the component destroyed.
// - `Destroy` takes effect at the end of the frame; destroying from any callback is safe.
// Overrides must be public.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Scene;
struct ComponentType;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // The type's entry in the registry of component types.
    const ComponentType& Type() const { return *type; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Runs the routine up to its first wait now, then resumes it every frame after `Update`.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

    // Destroyed, and gone at the end of the frame.
    bool IsDestroyQueued() const { return destroyQueued; }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    GameObject* owner = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;         // OnEnable has run and OnDisable has not
    bool destroyQueued = false;
    bool startedRoutines = false; // ever: one that never did has none to stop
    uint64_t sequence = 0;     // creation order, to order callbacks stably
    uint32_t startSlot = 0;    // where it waits for its Start, in the scene's pending list or batch
};

} // namespace engine
