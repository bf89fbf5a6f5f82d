// Tweens of a transform: move, rotate, scale, paths, jumps and shakes. Each targets the
// transform's game object, so it stops silently when that object is destroyed and
// `KillAll(object)` finds it.
#pragma once

#include "engine/tween/Tween.h"

#include <span>

namespace engine {
class Transform;
}

namespace engine::tween {

enum class RotateMode : uint8_t {
    Fast,          // the shortest way to the end rotation
    FastBeyond360, // each Euler angle from its start value to the one given, so 360 is a full turn
    WorldAxisAdd,  // the angles given are added about the world axes
    LocalAxisAdd,  // the angles given are added about the object's own axes
};

enum class PathType : uint8_t {
    Linear,     // straight segments between the points
    CatmullRom, // a smooth curve through the points, sampled `resolution` times per segment
};

Tween DOMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween DORotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration);
// Local scale.
Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);

// Moves through `points` as given, starting at the first (where the object jumps when the
// tween starts) and ending at the last, at a constant speed along the path; `OnWaypointChange`
// reports each point reached by its index in `points`. With `SetSpeedBased` the duration is a
// speed in metres per second.
Tween DOPath(Transform& transform, std::span<const Vector3> points, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform& transform, std::span<const Vector3> points, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

// Jumps `jumps` times on the way to `end` (world position), each arc `jumpPower` high.
Tween DOJump(Transform& transform, Vector3 end, float jumpPower, int jumps, float duration);

// Shakes the local position around where it is when the tween starts and comes back there:
// `vibrato` shakes per second, each pointing away from the last within `randomness` degrees,
// never further than `strength` (per axis for a vector), shrinking toward the end with `fadeOut`.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);

} // namespace engine::tween
