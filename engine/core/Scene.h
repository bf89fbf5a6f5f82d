// The one game scene: owns every game object, calls the per-frame callbacks of live components
// in execution order, and carries out destroys at the end of the frame.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

class Scene {
public:
    static Scene& Active();

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    std::vector<GameObject*> RootObjects() const;
    // First active object with this name, searching every object of the scene.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Carries out every queued destroy, including those queued by `OnDestroy` handlers.
    void ProcessDestroys();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    // Destroys every object at once (engine reset, or leaving the game).
    void Clear();

    uint64_t UpdateCallsLastFrame() const { return updateCalls; }

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*, bool, CloneMap*);

    struct Slot {
        Component* component;
        int order;
        uint64_t sequence;
    };
    struct CallbackList {
        std::vector<Slot> slots;
        std::vector<Slot> added; // while the list is being walked
        bool walking = false;
        bool unsorted = false;
        bool hasDead = false;
    };

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays, CloneMap& map);
    GameObject* CloneObject(const GameObject& src, Transform* parentCopy, CloneMap& map, std::vector<RefBase*>& refs);
    void GoLive(Component& c);
    void GoDormant(Component& c);
    uint64_t Walk(CallbackList& list, void (Component::*callback)());
    void CompactLists();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallDestroyHandlers(GameObject& object);
    void Remove(GameObject& object);
    // Drops the components of `object` from the lists still waiting for their Start.
    void ForgetStarts(const GameObject& object);
    // Whether `c` waits in the list for the next Start phase, or in the batch starting now.
    bool IsPendingStart(const Component& c) const;
    bool IsInStartBatch(const Component& c) const;
    void ForgetStart(const Component& c);

    std::vector<std::unique_ptr<GameObject>> objects;
    CallbackList updateList, fixedList, lateList;
    // Waiting for their Start, each where its `startSlot` says: a component that leaves before
    // its Start leaves a null behind, so that forgetting it costs nothing.
    std::vector<Component*> pendingStart;
    std::vector<Component*> startBatch; // the components whose Start is being called now
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    uint64_t nextSequence = 1;
    uint64_t updateCalls = 0;
};

} // namespace engine
