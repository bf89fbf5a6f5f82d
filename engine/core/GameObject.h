// A thing in the scene: a name, a tag, a layer, an active flag, a transform and components.
// Game objects are created through `GameObject::Create` or `Instantiate` and owned by the scene;
// hold them through `Ref<GameObject>` when they may be destroyed while you keep them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectWatcher.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new active root object in the scene (or a child of `parent`, keeping local values zero).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Watchers hear of pose and layer changes, in no particular order. A new watcher hears of
    // the next pose change only after it has read the world pose once.
    void AddWatcher(ObjectWatcher& watcher);
    void RemoveWatcher(ObjectWatcher& watcher);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Destroyed objects stay readable until the end of the frame, when they are removed.
    bool IsDestroyQueued() const { return destroyQueued; }

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentOfType(ComponentTypeOf<T>()));
    }
    Component* AddComponentOfType(const ComponentType& type);
    // Adds a ready-made component (built by a template loader, say) with its fields set.
    Component* AddComponentInstance(std::unique_ptr<Component> component, const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Changes whenever the object gains or loses a component or changes its tag, so that what
    // is worked out from them (who listens to its triggers) can be kept until then.
    uint32_t CompositionVersion() const { return compositionVersion; }

    // Keeps the root of this object's hierarchy when the scene is cleared for a new level.
    void MarkDontDestroyOnLoad() { transformData.Root()->gameObject().dontDestroyOnLoad = true; }
    bool IsDontDestroyOnLoad() const { return dontDestroyOnLoad; }

private:
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void CompositionChanged();
    void PropagateActive(bool parentActive);
    void Activate();
    void Deactivate();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;
    bool dontDestroyOnLoad = false;
    Transform transformData{*this};
    std::vector<std::unique_ptr<Component>> components;
    ObjectWatcher* watchers = nullptr;
    size_t sceneIndex = 0;
    uint32_t compositionVersion = 0;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transformData.Children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transformData.Children())
        for (T* c : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transformData; t; t = t->Parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

// Queues an object (with its children) or a component for removal at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Removes at once; for tests and tear-down, never from inside a callback of the same tree.
void DestroyImmediate(GameObject* object);

// A deep copy of `original` with its children and components; references between objects of the
// copied tree are pointed at the copy. The copy's root is named "<name>(Clone)".
// `cloneMap`, when given, receives every original object and component with its copy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false, CloneMap* cloneMap = nullptr);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);

} // namespace engine

#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& object : objects) {
        if (object->IsDestroyQueued() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    Instantiate(original.gameObject(), parent, worldPositionStays, &map);
    auto it = map.find(&original);
    return it == map.end() ? nullptr : static_cast<T*>(it->second);
}

} // namespace engine
