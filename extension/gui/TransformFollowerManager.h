// The scene's keeper of screen markers: hands them out of the pool under one parent rect and
// converts world positions into that rect's space through the scene camera.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "extension/Singleton.h"
#include "extension/gui/TransformFollowerUI.h"

#include <type_traits>

namespace KeloExtension::GUI {

class TransformFollowerManager : public Singleton<TransformFollowerManager> {
public:
    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    engine::Ref<engine::Camera> _mCamera;

    // The camera set in the scene, else the main camera, taken on first use.
    engine::Camera* MainCamera();

    // A world position as a point of `UIElementParent`'s own space (relative to its pivot), as
    // seen through the camera; the no-target spot when there is no camera.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& UIElementParent, const engine::Vector3& position);
    // The same point in the canvas's world space (screen pixels for a screen overlay), z 0.
    engine::Vector3 GetWorldPos(const engine::RectTransform& UIElementParent, const engine::Vector3& position);

    // A marker of `prefab` from the pool, under `worldFollowerParent`, following `followed` and
    // already in place.
    template <class T>
    T* SpawnControlPositionUI(T* prefab, engine::GameObject& followed) {
        static_assert(std::is_base_of_v<TransformFollowerUI, T>);
        engine::RectTransform* holder = worldFollowerParent.Get();
        T* marker = PoolObjects::Ins()->Spawn(prefab, holder ? &holder->transform() : nullptr);
        if (!marker) return nullptr;
        marker->SetFollowTarget(&followed).SetParent(holder).ResetTransform().ResetPos();
        return marker;
    }

    static void Describe(engine::FieldList& f) {
        f.field("worldFollowerParent", &TransformFollowerManager::worldFollowerParent)
            .field("mainCavas", &TransformFollowerManager::mainCavas)
            .field("_mCamera", &TransformFollowerManager::_mCamera);
    }
};
ENGINE_SERIALIZABLE(TransformFollowerManager);

} // namespace KeloExtension::GUI
