// The object pool: copies of templates are handed out by `Spawn` and parked, inactive, under the
// pool's own object when recycled, keyed by the template's name; the next `Spawn` of the same key
// reuses the oldest parked copy. The pool never destroys what it holds.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "extension/AutoInstantiateSingletonKelo.h"
#include "extension/ParkedQueue.h"
#include "extension/RecylableObject.h"

#include <string>
#include <unordered_map>

namespace KeloExtension {

class PoolObjects : public AutoInstantiateSingletonKelo<PoolObjects> {
public:
    // A ready copy of `prefab`, left where the fresh copy or the parked object was. None when the
    // object handed out under the prefab's key is not a T (templates of different types that
    // share a name).
    template <class T>
    T* Spawn(T* prefab) {
        return dynamic_cast<T*>(GetNewObject(prefab));
    }
    // As above, then re-parented under `parent` (when given, keeping its world placement) and in
    // every case set to local position and Euler angles zero.
    template <class T>
    T* Spawn(T* prefab, engine::Transform* parent) {
        RecylableObject* object = GetNewObject(prefab);
        if (!object) return nullptr;
        if (parent) object->transform().SetParent(parent, true);
        object->transform().SetLocalPosition(engine::math::Zero);
        object->transform().SetLocalEulerAngles(engine::math::Zero);
        return dynamic_cast<T*>(object);
    }
    template <class T>
    T* Spawn(T* prefab, const engine::Vector3& position) {
        RecylableObject* object = GetNewObject(prefab);
        if (!object) return nullptr;
        object->transform().SetPosition(position);
        return dynamic_cast<T*>(object);
    }
    template <class T>
    T* Spawn(T* prefab, const engine::Vector3& position, const engine::Quaternion& rotation) {
        RecylableObject* object = GetNewObject(prefab);
        if (!object) return nullptr;
        object->transform().SetPositionAndRotation(position, rotation);
        return dynamic_cast<T*>(object);
    }

    // Parks `object`; nothing when it is parked already. Components call `Recyle()` instead.
    void Destroy(RecylableObject* object);

    // How many copies are parked under a key.
    size_t ParkedCount(const std::string& poolName) const;

private:
    RecylableObject* GetNewObject(RecylableObject* prefab);
    RecylableObject* Dequeue(const std::string& poolName);
    void Enqueue(RecylableObject* object);

    std::unordered_map<std::string, ParkedQueue<engine::Ref<RecylableObject>>> instantiatedObjects;
};

} // namespace KeloExtension
