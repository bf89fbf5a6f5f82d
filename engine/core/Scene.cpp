/*
 * Owns the game objects and takes their components through their life: GoLive queues a Start and
 * enters the component in the callback lists, RunStarts calls the queued Starts, and Walk runs one
 * callback over a sorted list. Destroy only queues, and ProcessDestroys does the work, while
 * DestroyImmediate and Clear tear down at once. The callback lists and start queues hold raw
 * component pointers, so a component has to leave them before it is freed. Instantiate copies a
 * whole tree dormant, points its references into the copy and only then activates it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

Scene& Scene::Active() {
    static Scene scene;
    return scene;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    // Each object stores its own index in `objects`, so that Remove needs no search; whatever
    // moves an object within the vector must update it.
    object->sceneIndex = objects.size();
    objects.push_back(std::move(object));
    return objects.back().get();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects)
        if (!o->transform().Parent()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects)
        if (o->ActiveInHierarchy() && !o->IsDestroyQueued() && o->Name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects)
        if (o->ActiveInHierarchy() && !o->IsDestroyQueued() && o->CompareTag(tag)) found.push_back(o.get());
    return found;
}

void Scene::GoLive(Component& c) {
    c.live = true;
    // A component that has started or is already queued is not queued again, so going dormant and
    // live repeatedly still gives one Start.
    if (!c.started && !IsPendingStart(c) && !IsInStartBatch(c)) {
        c.startSlot = static_cast<uint32_t>(pendingStart.size());
        pendingStart.push_back(&c);
    }
    const ComponentType& type = *c.type;
    auto add = [&](CallbackList& list) {
        Slot slot{&c, type.executionOrder, c.sequence};
        // Walk is indexing `slots` now, so a newcomer waits in `added` and gets its first callback
        // in a later walk.
        if (list.walking) {
            list.added.push_back(slot);
            return;
        }
        if (!list.slots.empty()) {
            const Slot& last = list.slots.back();
            // Appending keeps the list sorted unless the new slot belongs before the last one: an
            // order 0 slot after an order 5 slot sets the flag, and the next Walk sorts.
            if (last.order > slot.order || (last.order == slot.order && last.sequence > slot.sequence))
                list.unsorted = true;
        }
        list.slots.push_back(slot);
    };
    // A component that went dormant and live again in one frame is still listed.
    auto listed = [&](CallbackList& list) {
        // A slot can outlast its component's live spell only while `hasDead` is set, so without it
        // the search is skipped.
        if (!list.hasDead) return false;
        for (auto& s : list.slots)
            if (s.component == &c) return true;
        for (auto& s : list.added)
            if (s.component == &c) return true;
        return false;
    };
    if (type.hasUpdate && !listed(updateList)) add(updateList);
    if (type.hasFixedUpdate && !listed(fixedList)) add(fixedList);
    if (type.hasLateUpdate && !listed(lateList)) add(lateList);
}

void Scene::GoDormant(Component& c) {
    // The slots stay where they are and Walk passes over them by `live`, so going dormant needs no
    // search; CompactLists erases them later.
    c.live = false;
    const ComponentType& type = *c.type;
    if (type.hasUpdate) updateList.hasDead = true;
    if (type.hasFixedUpdate) fixedList.hasDead = true;
    if (type.hasLateUpdate) lateList.hasDead = true;
}

void Scene::CompactLists() {
    for (CallbackList* list : {&updateList, &fixedList, &lateList}) {
        // Erasing from a list being walked would shift its indices; Walk calls this again after
        // clearing `walking`.
        if (!list->hasDead || list->walking) continue;
        // Reads `live` through the stored pointer, so this has to run before a dead component is
        // freed.
        std::erase_if(list->slots, [](const Slot& s) { return !s.component->live; });
        std::erase_if(list->added, [](const Slot& s) { return !s.component->live; });
        list->hasDead = false;
    }
}

uint64_t Scene::Walk(CallbackList& list, void (Component::*callback)()) {
    if (list.unsorted) {
        // Order and sequence never tie, so a plain sort gives the stable order without the buffer
        // a stable sort takes: a pooled object going live again costs no allocation.
        std::sort(list.slots.begin(), list.slots.end(), [](const Slot& a, const Slot& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        list.unsorted = false;
    }
    list.walking = true;
    const size_t count = list.slots.size();
    uint64_t calls = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.slots[i].component;
        // Tested at the moment of the call: a component disabled by an earlier callback of this
        // walk is skipped, and one whose Start has not run yet is held back.
        if (!c->live || !c->started) continue;
        (c->*callback)();
        ++calls;
    }
    list.walking = false;
    if (!list.added.empty()) {
        // Newcomers join with the same order check as in GoLive, so the sort, if needed, happens
        // at the beginning of the next Walk.
        for (const Slot& s : list.added) {
            if (!list.slots.empty()) {
                const Slot& last = list.slots.back();
                if (last.order > s.order || (last.order == s.order && last.sequence > s.sequence))
                    list.unsorted = true;
            }
            list.slots.push_back(s);
        }
        list.added.clear();
    }
    CompactLists();
    return calls;
}

void Scene::RunStarts() {
    // Components enabled by a Start wait for the next phase, like those enabled by an Update.
    // A Start may destroy what is still waiting in this batch: `ForgetStarts` clears its entry.
    startBatch.clear();
    // The swap keeps every position, so a component's `startSlot` now finds it in `startBatch`,
    // while components going live during the loop fill the emptied `pendingStart`.
    startBatch.swap(pendingStart);
    for (size_t i = 0; i < startBatch.size(); ++i) {
        Component* c = startBatch[i];
        if (!c || c->started) continue;
        // Clearing the entry also makes IsInStartBatch false; otherwise GoLive would take the
        // component for queued and its Start would be lost.
        if (!c->live) {
            startBatch[i] = nullptr; // dormant: queued again when it wakes
            continue;
        }
        c->started = true;
        c->Start();
    }
    startBatch.clear();
}

bool Scene::IsPendingStart(const Component& c) const {
    // `startSlot` may be left over from an earlier queue, so it counts only if it is in range and
    // the entry is this very component: slot 3 in a list of two gives false.
    return c.startSlot < pendingStart.size() && pendingStart[c.startSlot] == &c;
}

bool Scene::IsInStartBatch(const Component& c) const {
    return c.startSlot < startBatch.size() && startBatch[c.startSlot] == &c;
}

void Scene::ForgetStart(const Component& c) {
    if (IsPendingStart(c)) pendingStart[c.startSlot] = nullptr;
    if (IsInStartBatch(c)) startBatch[c.startSlot] = nullptr;
}

void Scene::ForgetStarts(const GameObject& object) {
    if (pendingStart.empty() && startBatch.empty()) return;
    for (const auto& c : object.components) ForgetStart(*c);
}

void Scene::RunFixedUpdate() { Walk(fixedList, &Component::FixedUpdate); }
void Scene::RunUpdate() { updateCalls = Walk(updateList, &Component::Update); }
void Scene::RunLateUpdate() { Walk(lateList, &Component::LateUpdate); }

void Scene::BroadcastApplicationPause(bool paused) {
    // Targets are collected first because a handler may create or destroy objects, which would
    // upset a loop over `objects`. The second check skips those destroyed or made dormant by an
    // earlier handler.
    std::vector<Ref<Component>> targets;
    for (auto& o : objects)
        for (auto& c : o->Components())
            if (c->live) targets.emplace_back(c.get());
    for (auto& c : targets)
        if (c && c->live) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationFocus(bool focused) {
    std::vector<Ref<Component>> targets;
    for (auto& o : objects)
        for (auto& c : o->Components())
            if (c->live) targets.emplace_back(c.get());
    for (auto& c : targets)
        if (c && c->live) c->OnApplicationFocus(focused);
}

// ---- destruction ----

void Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice; until ProcessDestroys runs, the object
    // still exists but Find and FindGameObjectsWithTag pass over it.
    if (!object || object->destroyQueued) return;
    object->destroyQueued = true;
    Scene::Active().destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyQueued) return;
    component->destroyQueued = true;
    Scene::Active().destroyComponents.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    Scene::Active().DestroyObjectNow(*object);
}

// Handlers run from parent to children, while Remove later frees children before parents. Setting
// the flag first makes a Destroy of this object from one of its handlers do nothing.
void Scene::CallDestroyHandlers(GameObject& object) {
    object.destroyQueued = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component* c = object.components[i].get();
        RoutineScheduler::Instance().StopAll(*c);
        if (c->awoken) c->OnDestroy();
        // OnDestroy may have started a routine, which would otherwise stay in the scheduler after
        // its owner is gone.
        RoutineScheduler::Instance().StopAll(*c);
    }
    auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) CallDestroyHandlers(children[i]->gameObject());
}

void Scene::Remove(GameObject& object) {
    // Children first, so that each object leaves an intact parent.
    while (object.transform().ChildCount() > 0) Remove(object.transform().Children().back()->gameObject());
    object.transformData.DetachFromParent();
    ForgetStarts(object);
    size_t index = object.sceneIndex;
    // The last object fills the gap, so removal takes no shifting but does not keep the order:
    // removing index 1 of 4 moves the object at 3 to 1. The object itself is freed last, once
    // `objects` is consistent again.
    std::unique_ptr<GameObject> owned = std::move(objects[index]);
    if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->sceneIndex = index;
    }
    objects.pop_back();
    owned.reset();
}

void Scene::DestroyObjectNow(GameObject& object) {
    // Deactivation and the destroy handlers can run game code that destroys this same object; the
    // guard then turns null and the rest is skipped.
    Ref<GameObject> guard(&object);
    object.Deactivate();
    if (!guard) return;
    CallDestroyHandlers(object);
    if (!guard) return;
    // Every component of the tree is dormant now; drop them from the lists before freeing them.
    for (CallbackList* list : {&updateList, &fixedList, &lateList}) list->hasDead = true;
    CompactLists();
    Remove(object);
}

void Scene::DestroyComponentNow(Component& component) {
    GameObject& owner = *component.owner;
    RoutineScheduler::Instance().StopAll(component);
    if (component.live) {
        GoDormant(component);
        component.OnDisable();
    }
    if (component.awoken) component.OnDestroy();
    RoutineScheduler::Instance().StopAll(component);
    component.live = false;
    for (CallbackList* list : {&updateList, &fixedList, &lateList}) list->hasDead = true;
    CompactLists();
    ForgetStart(component);
    // This frees `component`, so it comes after the lists and start queues have let go of it, and
    // `owner` was fetched beforehand for the call that follows.
    std::erase_if(owner.components, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    owner.CompositionChanged();
}

void Scene::ProcessDestroys() {
    // Handlers may queue further destroys, so rounds repeat until both queues are empty. Each
    // round swaps a queue into a local batch, which lets handlers append while the batch is
    // walked; a target already gone tests null and is skipped.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents);
        for (auto& c : components)
            if (c) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyObjects);
        for (auto& o : batch)
            if (o) DestroyObjectNow(*o);
    }
}

void Scene::Clear() {
    // Climbs from the last object to its root, so that each pass takes down a whole tree, and
    // reads `objects` afresh because a pass removes many entries and its handlers may add some.
    while (!objects.empty()) {
        GameObject* root = objects.back().get();
        while (root->transform().Parent()) root = &root->transform().Parent()->gameObject();
        DestroyObjectNow(*root);
    }
    destroyObjects.clear();
    destroyComponents.clear();
    pendingStart.clear();
    startBatch.clear();
    for (CallbackList* list : {&updateList, &fixedList, &lateList}) *list = CallbackList{};
}

// ---- instantiation ----

GameObject* Scene::CloneObject(const GameObject& src, Transform* parentCopy, CloneMap& map,
                               std::vector<RefBase*>& refs) {
    std::unique_ptr<GameObject> made(new GameObject(src.name));
    GameObject* copy = Adopt(std::move(made));
    map[&src] = copy;
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->activeSelf = src.activeSelf;
    copy->activeInHierarchy = false;
    Transform& t = copy->transformData;
    // Linked by hand instead of through SetParent: the local values are copied just below, so
    // there is no world pose to keep.
    if (parentCopy) {
        t.parent = parentCopy;
        parentCopy->children.push_back(&t);
        Transform::HierarchyChanged();
    }
    t.SetLocalPositionAndRotation(src.transformData.LocalPosition(), src.transformData.LocalRotation());
    t.SetLocalScale(src.transformData.LocalScale());
    // While this is set, copying components gathers their references into `refs` for Instantiate
    // to remap. It is cleared before the recursion, where each child sets it again for its own
    // components.
    detail::refsBeingCloned = &refs;
    for (auto& c : src.components) {
        if (c->destroyQueued) continue;
        std::unique_ptr<Component> cc = c->type->clone(*c);
        if (!cc) continue;
        cc->owner = copy;
        cc->type = c->type;
        // Fresh numbers in copying order: with equal execution order, a parent's components are
        // called before those of its children.
        cc->sequence = nextSequence++;
        map[c.get()] = cc.get();
        copy->components.push_back(std::move(cc));
    }
    detail::refsBeingCloned = nullptr;
    for (Transform* child : src.transformData.Children()) CloneObject(child->gameObject(), &t, map, refs);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                               CloneMap& map) {
    // The whole tree is built dormant: no callback runs until every reference points into the copy.
    std::vector<RefBase*> copiedRefs;
    GameObject* root = CloneObject(original, nullptr, map, copiedRefs);
    root->name = original.name + "(Clone)";
    // Waits until the whole tree is copied, since a reference may point to an object or component
    // cloned later than its holder.
    for (RefBase* ref : copiedRefs) ref->Remap(map);

    Transform& t = root->transformData;
    if (parent) {
        Vector3 p = original.transformData.Position();
        Quaternion q = original.transformData.Rotation();
        t.parent = parent;
        parent->children.push_back(&t);
        Transform::HierarchyChanged();
        t.MarkDirty();
        // Without this the copied local values apply under the new parent. With it the original's
        // world position and rotation are restored, but the local scale stays as copied.
        if (worldPositionStays) {
            t.SetPosition(p);
            t.SetRotation(q);
        }
    } else {
        // A root's local values are its world values, so the copy takes the original's world pose:
        // a local x of 1 under a plain parent at x 5 becomes 6.
        t.SetLocalPositionAndRotation(original.transformData.Position(), original.transformData.Rotation());
        t.SetLocalScale(original.transformData.LossyScale());
    }
    // A copy that is switched off itself, or sits under an inactive parent, stays dormant and none
    // of its components go live here.
    bool parentActive = !parent || parent->gameObject().ActiveInHierarchy();
    if (root->activeSelf && parentActive) root->Activate();
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays, CloneMap* cloneMap) {
    // Stands in when the caller does not ask for the map from originals to copies; remapping needs
    // one either way.
    CloneMap localMap;
    return Scene::Active().Instantiate(original, parent, worldPositionStays, cloneMap ? *cloneMap : localMap);
}

} // namespace engine
