/*
 * Turns a world point into the marker's anchored position, in each LateUpdate and whenever
 * ResetPos is called. The setters only store what to follow and in which space; ResetPos then has
 * the follower manager project the point. Both must therefore be set before a ResetPos that is to
 * place the marker at once.
 */
#include "extension/gui/TransformFollowerUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "extension/gui/TransformFollowerManager.h"

#include <cmath>

namespace KeloExtension::GUI {

void TransformFollowerUI::Awake() {
    RecylableObject::Awake();
    rect = &engine::RectOf(gameObject());
}

void TransformFollowerUI::Start() {
    RecylableObject::Start();
    // The parent in the hierarchy replaces a space given earlier to SetParent; without one, that
    // space stays.
    if (engine::Transform* up = transform().Parent()) parent = &engine::RectOf(up->gameObject());
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::GameObject* followed) {
    target = followed;
    // Captured even for a marker that tracks its target live, as notFollowByTransform may pin it
    // here. Null keeps the last captured point.
    if (followed) targetPosition = followed->transform().Position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::RectTransform* space) {
    parent = space;
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    transform().SetLocalRotation(engine::math::Identity());
    transform().SetLocalScale({1, 1, 1});
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    if (!rect) return *this;
    if (!notFollowByTransform && !target) {
        rect->anchoredPosition = NoTargetPosition;
        return *this;
    }
    TransformFollowerManager* manager = TransformFollowerManager::Ins();
    engine::RectTransform* space = parent.Get();
    // Without a manager or a space the marker keeps its last position.
    if (!manager || !space) return *this;
    targetAnchorPos = manager->GetAnchorPos(*space, FollowedPosition());
    rect->anchoredPosition = targetAnchorPos;
    return *this;
}

void TransformFollowerUI::LateUpdate() { ResetPos(); }

engine::Vector3 TransformFollowerUI::FollowedPosition() const {
    if (notFollowByTransform || !target) return targetPosition;
    return target->transform().Position();
}

void TransformFollowerUI::ScaleUp() { ScaleTo(1.3f); }
void TransformFollowerUI::ScaleDown() { ScaleTo(1.0f); }

void TransformFollowerUI::ScaleTo(float scale) {
    // Stops a scaling still under way, so that two tweens don't write the same scale.
    tween.Kill();
    tween = engine::tween::DOScale(transform(), scale, 0.2f)
                .SetEase("InOutSine")
                .SetUpdate(engine::tween::UpdateType::Unscaled);
}

float TransformFollowerUI::GetRightZAngle(engine::Vector2 direction) {
    // Up (0, 1) gives 90, left (-1, 0) gives 180 and down (0, -1) gives -90.
    return std::atan2(direction.y, direction.x) * engine::math::Rad2Deg;
}

} // namespace KeloExtension::GUI
