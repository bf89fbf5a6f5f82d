// A screen marker that sits over a scene object (or a fixed world point): every frame, after all
// updates, its anchored position becomes the object's position seen through the follower
// manager's camera, in the space of `parent`. Pooled; the setters return the marker so that they
// chain.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "extension/RecylableObject.h"

namespace KeloExtension::GUI {

class TransformFollowerUI : public RecylableObject {
public:
    // Where a marker with nothing to follow sits.
    static constexpr engine::Vector2 NoTargetPosition{100, 100};

    bool notFollowByTransform = false; // stay at the point captured by `SetFollowTarget`
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::RectTransform> parent;
    engine::Vector2 targetAnchorPos{0, 0};
    engine::Vector3 targetPosition{0, 0, 0};

    TransformFollowerUI& SetFollowTarget(engine::GameObject* followed);
    TransformFollowerUI& SetParent(engine::RectTransform* space);
    TransformFollowerUI& ResetTransform();
    // Places the marker now rather than at the end of the frame.
    TransformFollowerUI& ResetPos();

    void ScaleUp();
    void ScaleDown();
    // The angle of a screen direction in degrees, counter-clockwise from the right.
    static float GetRightZAngle(engine::Vector2 direction);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("notFollowByTransform", &TransformFollowerUI::notFollowByTransform);
    }

private:
    engine::Vector3 FollowedPosition() const;
    void ScaleTo(float scale);

    engine::tween::OwnedTween tween;
};
ENGINE_SERIALIZABLE(TransformFollowerUI);

} // namespace KeloExtension::GUI
