// Helpers on scene objects: add a component only once, and show or hide a list of objects, at
// once or after a delay.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace KeloExtension::GameObjectExtension {

// The object's `T`, added first when it has none.
template <class T>
T* AddComponentIfAbsent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// Empty or destroyed entries are skipped.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
// Waits `delay` seconds of game time, then shows the objects still alive. Start it on a component.
engine::Routine ShowAfter(std::vector<engine::Ref<engine::GameObject>> objects, float delay);

} // namespace KeloExtension::GameObjectExtension
