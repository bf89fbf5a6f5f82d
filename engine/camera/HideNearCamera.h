// Hides the mesh renderers beneath its object while the shown camera is closer than `distance`
// to a point on it (`centre`, in the object's own space): a view squeezed against a character
// (backed into a wall, say) then never shows the inside of its head or a screen filled with its
// back. It shows them again once the camera is `margin` further away, so it does not flicker
// at the edge. Runs after the camera brain and the shake, so it judges the pose that is drawn.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

class HideNearCamera : public Component {
public:
    static constexpr int ExecutionOrder = 10002;

    Vector3 centre{0, 1.0f, 0};
    float distance = 1.4f; // metres from `centre`
    float margin = 0.2f;

    bool IsHidden() const { return hidden; }

    void LateUpdate() override;
    void OnDisable() override { Show(); }

    static void Describe(FieldList& f) {
        f.field("centre", &HideNearCamera::centre).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("distance", &HideNearCamera::distance).Range(0, engine::math::WorldExtent)
            .field("margin", &HideNearCamera::margin).Range(0, engine::math::WorldExtent);
    }

private:
    void Show();

    bool hidden = false;
    std::vector<Ref<MeshRenderer>> switchedOff; // only what this turned off is turned back on
};
ENGINE_SERIALIZABLE(HideNearCamera);

} // namespace engine
