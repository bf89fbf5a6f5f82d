/*
 * Creates tweens on a transform by filling in a freshly allocated tween record and returning a
 * handle to it. Each public function picks a kind and passes through `Create`, mostly by way of
 * `Vector`, `Rotate` or `Path`, which store the fields their kind needs. Only end values and
 * settings are recorded; the transform's current state is not read here. Out-of-range settings are
 * clamped rather than refused.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAccess.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

using detail::Kind;
using detail::TweenData;

namespace {

// Returns the record and, through `slot`, its place in the manager, because a handle needs both
// the slot and the record's generation. A negative duration becomes 0. The game object is set as
// the target, which ties the tween to that object's lifetime.
TweenData& Create(Kind kind, Transform& transform, float duration, uint32_t& slot) {
    TweenManager& manager = TweenManager::Instance();
    slot = manager.Allocate(kind);
    TweenData& t = manager.At(slot);
    t.transform = &transform;
    t.SetTarget(&transform.gameObject());
    t.duration = std::max(0.0f, duration);
    return t;
}

Tween Vector(Kind kind, Transform& transform, Vector3 end, float duration, bool snapping) {
    uint32_t slot;
    TweenData& t = Create(kind, transform, duration, slot);
    t.endValue = Vector4(end, 0);
    t.snapping = snapping;
    return TweenAccess::Make(slot, t.generation);
}

// Keeps the end rotation both as angles and as a quaternion. Neither replaces the other: a
// quaternion cannot tell 360 degrees from 0, while the angles can carry a full turn.
Tween Rotate(Kind kind, Transform& transform, Vector3 euler, Quaternion q, float duration, RotateMode mode) {
    uint32_t slot;
    TweenData& t = Create(kind, transform, duration, slot);
    t.rotateMode = mode;
    t.endEuler = euler;
    t.endRotation = q;
    return TweenAccess::Make(slot, t.generation);
}

Tween Path(Transform& transform, std::span<const Vector3> points, float duration, PathType type,
           int resolution, bool local) {
    uint32_t slot;
    TweenData& t = Create(Kind::Path, transform, duration, slot);
    // The points are copied, so the caller's span need only last for this call.
    t.cold->points.assign(points.begin(), points.end());
    t.pathType = type;
    // At least one sample per segment, so a resolution of 0 or less counts as 1.
    t.resolution = std::max(1, resolution);
    t.pathLocal = local;
    return TweenAccess::Make(slot, t.generation);
}

} // namespace

Tween DOMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Vector(Kind::Position, transform, end, duration, snapping);
}

Tween DOLocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Vector(Kind::LocalPosition, transform, end, duration, snapping);
}

Tween DORotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
    return Rotate(Kind::Rotation, transform, endEulerDegrees, math::Euler(endEulerDegrees), duration, mode);
}

Tween DOLocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
    return Rotate(Kind::LocalRotation, transform, endEulerDegrees, math::Euler(endEulerDegrees), duration, mode);
}

Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration) {
    // The angles are derived from the quaternion only to fill the record. The mode is fixed to
    // `Fast`, as a quaternion holds just an orientation and no number of turns to follow.
    return Rotate(Kind::Rotation, transform, math::EulerAngles(end), end, duration, RotateMode::Fast);
}

Tween DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return Rotate(Kind::LocalRotation, transform, math::EulerAngles(end), end, duration, RotateMode::Fast);
}

Tween DOScale(Transform& transform, Vector3 end, float duration) {
    return Vector(Kind::LocalScale, transform, end, duration, false);
}

Tween DOScale(Transform& transform, float end, float duration) {
    // One factor for all three axes, so 1.3 scales to (1.3, 1.3, 1.3).
    return DOScale(transform, Vector3(end), duration);
}

Tween DOPath(Transform& transform, std::span<const Vector3> points, float duration, PathType type, int resolution) {
    // The last argument marks the points as world positions; `DOLocalPath` passes true.
    return Path(transform, points, duration, type, resolution, false);
}

Tween DOLocalPath(Transform& transform, std::span<const Vector3> points, float duration, PathType type,
                  int resolution) {
    return Path(transform, points, duration, type, resolution, true);
}

Tween DOJump(Transform& transform, Vector3 end, float jumpPower, int jumps, float duration) {
    uint32_t slot;
    TweenData& t = Create(Kind::Jump, transform, duration, slot);
    t.endValue = Vector4(end, 0);
    t.jumpPower = jumpPower;
    // At least one jump, so 0 or a negative count still gives a single arc; `jumpPower` is stored
    // as given.
    t.jumps = std::max(1, jumps);
    return TweenAccess::Make(slot, t.generation);
}

Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    // The same strength on each axis; the `Vector3` argument selects the overload below, which
    // does the work.
    return DOShakePosition(transform, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    uint32_t slot;
    TweenData& t = Create(Kind::Shake, transform, duration, slot);
    t.strength = strength;
    t.vibrato = std::max(1, vibrato);
    // Kept within half a turn: 200 becomes 180 and -5 becomes 0. `vibrato` is likewise raised to
    // at least 1, while `strength` is not limited.
    t.randomness = std::clamp(randomness, 0.0f, 180.0f);
    t.snapping = snapping;
    t.fadeOut = fadeOut;
    return TweenAccess::Make(slot, t.generation);
}

} // namespace engine::tween
