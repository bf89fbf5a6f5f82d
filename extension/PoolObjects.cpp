/*
 * Keeps one first-in, first-out queue of parked objects per key. `GetNewObject` takes an object
 * from `Dequeue` or instantiates one, and `Destroy` deactivates an object and queues it again. The
 * in-pool flag, switched on both paths, keeps an object from being queued twice.
 */
#include "extension/PoolObjects.h"

namespace KeloExtension {

RecylableObject* PoolObjects::GetNewObject(RecylableObject* prefab) {
    if (!prefab) return nullptr;
    std::string key = prefab->PoolName();
    RecylableObject* object = Dequeue(key);
    if (!object) {
        object = engine::Instantiate(*prefab);
        if (!object) return nullptr;
        // Stamps the copy with the template's key, so that `Enqueue` later files it where the next
        // request for this template looks.
        object->SetPoolName(key);
    }
    object->gameObject().SetActive(true);
    // Cleared before `OnSpawn`, since a `Recyle` called from there would otherwise do nothing.
    object->SetIsInPool(false);
    object->OnSpawn();
    return object;
}

RecylableObject* PoolObjects::Dequeue(const std::string& poolName) {
    auto it = instantiatedObjects.find(poolName);
    if (it == instantiatedObjects.end()) return nullptr;
    // Something else may have destroyed a parked copy; its handle then reads as empty.
    while (!it->second.empty()) {
        RecylableObject* object = it->second.front().Get();
        it->second.pop_front();
        if (object && !object->gameObject().IsDestroyQueued()) return object;
    }
    return nullptr;
}

void PoolObjects::Destroy(RecylableObject* object) {
    if (!object || object->IsInPool()) return;
    object->SetIsInPool(true);
    object->gameObject().SetActive(false);
    object->transform().SetParent(&transform(), true);
    Enqueue(object);
}

void PoolObjects::Enqueue(RecylableObject* object) { instantiatedObjects[object->PoolName()].push_back(object); }

// Entries whose object was destroyed while parked still count until `Dequeue` drops them.
size_t PoolObjects::ParkedCount(const std::string& poolName) const {
    auto it = instantiatedObjects.find(poolName);
    return it == instantiatedObjects.end() ? 0 : it->second.size();
}

} // namespace KeloExtension
