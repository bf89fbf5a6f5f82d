/*
 * Keeps an object's effective active state in step with its own flag and its parent's, and runs
 * component callbacks to match. SetActive and OnHierarchyChanged work out the wanted state and
 * hand over to Activate or Deactivate, which treat the object's own components before its
 * children. Callbacks may change the object midway, so Activate tests its flags again after Awake.
 * Watchers form a linked list threaded through the watchers themselves.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = Scene::Active().Adopt(std::move(object));
    // Set directly, as a new object has no components or children for Activate to wake.
    raw->activeInHierarchy = true;
    if (parent) raw->transformData.SetParent(parent, false);
    return raw;
}

Component* GameObject::AddComponentOfType(const ComponentType& type) {
    if (!type.create) return nullptr;
    return AddComponentInstance(type.create(), type);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component, const ComponentType& type) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->owner = this;
    c->type = &type;
    c->sequence = Scene::Active().nextSequence++;
    components.push_back(std::move(component));
    CompositionChanged();
    // On an inactive object the component stays asleep until Activate finds it not yet awoken.
    if (activeInHierarchy && !destroyQueued) {
        c->awoken = true;
        c->Awake();
        // Awake may have disabled the component, queued it for destruction, switched the object
        // off or already brought the component live, so each is tested before OnEnable.
        if (c->enabled && !c->live && !c->destroyQueued && activeInHierarchy) {
            Scene::Active().GoLive(*c);
            c->OnEnable();
        }
    }
    return c;
}

void GameObject::SetLayer(int value) {
    if (layer == value) return;
    layer = value;
    for (ObjectWatcher* w = watchers; w; w = w->nextWatcher) w->LayerChanged();
}

void GameObject::SetTag(std::string value) {
    tag = std::move(value);
    CompositionChanged();
}

void GameObject::CompositionChanged() {
    ++compositionVersion;
    for (ObjectWatcher* w = watchers; w; w = w->nextWatcher) w->CompositionChanged();
}

void GameObject::AddWatcher(ObjectWatcher& watcher) {
    watcher.nextWatcher = watchers;
    watchers = &watcher;
}

void GameObject::RemoveWatcher(ObjectWatcher& watcher) {
    // Walks the links rather than the watchers, so removing the head needs no special case; an
    // unknown watcher changes nothing.
    for (ObjectWatcher** link = &watchers; *link; link = &(*link)->nextWatcher) {
        if (*link != &watcher) continue;
        *link = watcher.nextWatcher;
        watcher.nextWatcher = nullptr;
        return;
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Transform* parent = transformData.Parent();
    // Under an inactive parent, SetActive(true) stores only the flag; the object wakes when
    // Activate reaches it from above.
    bool shouldBeActive = value && (!parent || parent->gameObject().activeInHierarchy);
    if (shouldBeActive == activeInHierarchy) return;
    if (shouldBeActive) Activate();
    else Deactivate();
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    Transform* parent = transformData.Parent();
    bool shouldBeActive = activeSelf && (!parent || parent->gameObject().activeInHierarchy);
    if (shouldBeActive == wasActiveInHierarchy) return;
    if (shouldBeActive) Activate();
    else Deactivate();
}

void GameObject::Activate() {
    if (destroyQueued) return;
    activeInHierarchy = true;
    // Indexes, not iterators: a callback may add components or children.
    for (size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
        Component* c = components[i].get();
        if (c->destroyQueued) continue;
        if (!c->awoken) {
            // Marked before the call, so Awake isn't repeated if it switches the object off and
            // on.
            c->awoken = true;
            c->Awake();
        }
        if (c->enabled && !c->live && activeInHierarchy) {
            Scene::Active().GoLive(*c);
            c->OnEnable();
        }
    }
    auto& children = transformData.Children();
    for (size_t i = 0; i < children.size() && activeInHierarchy; ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeSelf && !child.activeInHierarchy) child.Activate();
    }
}

void GameObject::Deactivate() {
    if (!activeInHierarchy) return;
    // Cleared before the callbacks, so an Activate loop still running on this object stops at its
    // next test.
    activeInHierarchy = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Outside the live test, so a disabled component's routines stop too.
        RoutineScheduler::Instance().StopAll(*c);
        if (c->live) {
            Scene::Active().GoDormant(*c);
            c->OnDisable();
        }
    }
    auto& children = transformData.Children();
    // Leaves each child's activeSelf alone, so Activate can later restore just those that were on.
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().Deactivate();
}

} // namespace engine
