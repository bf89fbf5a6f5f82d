// Put on a scene object that needs a screen marker: spawns a marker of `followerPrefab` that
// follows this object, shows and hides it with this object, and destroys it with this object.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "extension/gui/TransformFollowerManager.h"
#include "extension/gui/TransformFollowerUI.h"

#include <type_traits>

namespace KeloExtension::GUI {

template <class T>
class UIFollowPoint : public engine::Component {
    static_assert(std::is_base_of_v<TransformFollowerUI, T>);

public:
    engine::Ref<T> followerPrefab;
    engine::Ref<T> spawnedFollower;

    // The marker, spawned first when there is none; none without a follower manager.
    T* Follower() {
        if (!Spawned()) RespawnFollower();
        return spawnedFollower.Get();
    }

    T* RespawnFollower() {
        DestroyFollower();
        TransformFollowerManager* manager = TransformFollowerManager::Ins();
        if (manager && followerPrefab) spawnedFollower = manager->SpawnControlPositionUI(followerPrefab.Get(), gameObject());
        return spawnedFollower.Get();
    }

    // Back to the pool, and forgotten.
    void DestroyFollower() {
        if (T* follower = spawnedFollower.Get()) follower->Recyle();
        spawnedFollower = nullptr;
    }

    void OnEnable() override {
        if (T* follower = Spawned()) follower->gameObject().SetActive(true);
    }
    void OnDisable() override {
        if (T* follower = Spawned()) follower->gameObject().SetActive(false);
    }
    void OnDestroy() override {
        if (T* follower = Spawned()) engine::Destroy(&follower->gameObject());
    }

    static void Describe(engine::FieldList& f) { f.field("followerPrefab", &UIFollowPoint::followerPrefab); }

private:
    // The marker while it is out of the pool; one that something else parked is no longer ours.
    T* Spawned() {
        T* follower = spawnedFollower.Get();
        if (follower && follower->IsInPool()) spawnedFollower = follower = nullptr;
        return follower;
    }
};

} // namespace KeloExtension::GUI
