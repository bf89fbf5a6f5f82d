// The state of one pooled tween. Internal to the tween module: game code holds `Tween` handles.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::tween {

enum class RotateMode : uint8_t;
enum class PathType : uint8_t;

namespace detail {

inline constexpr uint32_t NoSlot = 0xffffffffu;

enum class Kind : uint8_t {
    Value,         // getter and setter of four floats
    Callback,      // a delayed call: nothing changes, the completion runs
    LocalPosition, Position, LocalScale,
    LocalRotation, Rotation,
    Path,          // `points` are the sampled curve, `waypoints` index into them
    Shake,         // `points` are the offsets from the start position, one per shake
    Jump,
    Sequence,
};

struct SequenceItem {
    double start = 0, end = 0;
    uint32_t child = NoSlot;   // a tween slot, or
    int callback = -1;         // an index into `callbacks`
};

// What a tween reads only at its start, its end or now and then, kept apart from the hot state so
// that an update walks as little memory as it can.
struct TweenCold {
    std::function<Vector4()> getter;

    // Paths, shakes and sequences; their capacity is kept between uses of the slot.
    std::vector<Vector3> points;
    std::vector<float> lengths;       // cumulative length at each point
    std::vector<int> waypoints;       // path: index in `points` of each waypoint given
    std::vector<SequenceItem> items;
    std::vector<std::function<void()>> callbacks;
    double sequenceEnd = 0;           // the end of the last item placed
    double lastAppendStart = 0;

    std::string id;
    std::function<void()> onStart, onStepComplete, onComplete;
    std::function<void(int)> onWaypoint;
};

struct TweenData {
    // Hot state, read every update: kept together at the front, in as few cache lines as it takes.
    uint32_t generation = 1;
    bool inUse = false;      // allocated and not yet recycled
    bool killed = false;     // waiting to be recycled at the next compaction
    bool playing = true;
    bool started = false;    // start values have been read
    bool complete = false;
    bool hasTarget = false;
    bool snapping = false;
    Kind kind = Kind::Callback;
    UpdateType update = UpdateType::Normal;
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode{};
    int loops = 1;
    float duration = 0;      // one cycle
    float delay = 0, delayElapsed = 0;
    std::optional<float> overshoot; // none: the ease's own default
    float period = 0;
    uint32_t parent = NoSlot;
    uint64_t bornFrame = 0;
    double position = 0;     // played seconds after the delay, across loops
    Transform* transform = nullptr;
    LifeToken* targetToken = nullptr; // held like a Ref, but bare so updates can prefetch it
    Vector4 startValue{0}, endValue{0};
    std::function<void(const Vector4&)> setter;
    std::function<void()> onUpdate;
    Quaternion startRotation{1, 0, 0, 0}, endRotation{1, 0, 0, 0};
    Vector3 endEuler{0};
    float angle = 0;          // Fast rotations: about `axis`, in radians
    Vector3 axis{0, 1, 0};
    Vector3 startEuler{0};

    // Set up once, or read now and then.
    bool relative = false;
    bool speedBased = false;
    bool pathLocal = false;
    bool fadeOut = false;
    bool bornInFixedStep = false;
    Tween::ValueKind valueKind = Tween::ValueKind::Float;
    PathType pathType{};
    int bornFixedIndex = 0;
    int jumps = 1;
    int resolution = 10;
    int vibrato = 0;
    float jumpPower = 0;
    float randomness = 0;
    Vector3 strength{0};
    double lastRendered = -1; // sequences: timeline position last rendered; -1 before the start
    double pathDistance = -1; // paths: distance along the path last rendered
    TweenCold* cold = nullptr; // this slot's cold half, in a parallel chunk

    Object* Target() const { return targetToken ? targetToken->target : nullptr; }
    bool TargetLost() const { return hasTarget && (!targetToken || !targetToken->target); }
    void SetTarget(const Object* object) {
        LifeToken* next = object ? object->Token() : nullptr;
        ::engine::detail::Retain(next);
        ::engine::detail::Release(targetToken);
        targetToken = next;
        hasTarget = next != nullptr;
    }
};

} // namespace detail
} // namespace engine::tween
