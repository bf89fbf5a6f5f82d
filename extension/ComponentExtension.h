// Operations on lists of components: add without duplicates, find or remove by instance id, and
// pick the nearest or furthest from a point. Null entries are ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace KeloExtension::ComponentExtension {

template <class T>
bool SameID(const T* a, const T* b) {
    return a && b && a->GetInstanceID() == b->GetInstanceID();
}

template <class T>
bool ContainComponent(const std::vector<T*>& list, const T* component) {
    return std::any_of(list.begin(), list.end(), [&](const T* c) { return SameID(c, component); });
}

// Appends `component` unless the list holds it already; true when it was added.
template <class T>
bool AddUniqueComponent(std::vector<T*>& list, T* component) {
    if (!component || ContainComponent(list, component)) return false;
    list.push_back(component);
    return true;
}

template <class T>
T* FindComponent(const std::vector<T*>& list, int instanceId) {
    for (T* c : list)
        if (c && c->GetInstanceID() == instanceId) return c;
    return nullptr;
}

// Removes the first entry with that instance id and returns it; null when absent.
template <class T>
T* PopComponent(std::vector<T*>& list, int instanceId) {
    auto it = std::find_if(list.begin(), list.end(), [&](T* c) { return c && c->GetInstanceID() == instanceId; });
    if (it == list.end()) return nullptr;
    T* found = *it;
    list.erase(it);
    return found;
}

// Removes every entry with that instance id; true when something was removed.
template <class T>
bool RemoveComponent(std::vector<T*>& list, int instanceId) {
    auto end = std::remove_if(list.begin(), list.end(), [&](T* c) { return c && c->GetInstanceID() == instanceId; });
    bool removed = end != list.end();
    list.erase(end, list.end());
    return removed;
}

template <class T>
bool RemoveComponent(std::vector<T*>& list, const T* component) {
    return component && RemoveComponent(list, component->GetInstanceID());
}

// The entry whose squared distance to `position` `better(candidate, best)` prefers; the first one
// wins ties. Null for an empty list.
template <class T>
T* GetBestByDistance(const std::vector<T*>& list, const engine::Vector3& position,
                     const std::function<bool(float candidate, float best)>& better) {
    T* best = nullptr;
    float bestDistance = 0;
    for (T* c : list) {
        if (!c) continue;
        float d = engine::math::SqrMagnitude(c->transform().Position() - position);
        if (!best || better(d, bestDistance)) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

template <class T>
T* GetNearest(const std::vector<T*>& list, const engine::Vector3& position) {
    return GetBestByDistance<T>(list, position, [](float candidate, float best) { return candidate < best; });
}

template <class T>
T* GetFurthest(const std::vector<T*>& list, const engine::Vector3& position) {
    return GetBestByDistance<T>(list, position, [](float candidate, float best) { return candidate > best; });
}

template <class T>
std::vector<engine::Transform*> ToTransforms(const std::vector<T*>& list) {
    std::vector<engine::Transform*> out;
    for (T* c : list)
        if (c) out.push_back(&c->transform());
    return out;
}

} // namespace KeloExtension::ComponentExtension
