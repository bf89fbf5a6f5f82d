// A handle to a running tween: something that changes a value over time (a float, a position, a
// colour...), a delayed call or a sequence of them. Handles are cheap values; once the tween has
// completed or been killed, or its target object has been destroyed, the handle reads as inactive
// and every call on it does nothing, so a component can keep one as `Tween moveTween;` and kill it
// whenever it likes.
//
//   tween::DOScale(model, 1.0f, 0.5f).SetEase(tween::Ease::OutBack);
//   tween::Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 2.0f)
//       .SetEase("Linear").SetUpdate(tween::UpdateType::Unscaled).OnComplete([] { ... });
//   tween::Tween::DelayedCall(1.0f, [] { ... });                 // real time by default
//
// A new tween starts in the first tween update after the frame (or fixed step) it was created in,
// and reads its start value then, so settings made right after creation (ease, loops, delay,
// update kind, callbacks) all apply. Nothing is allocated while a tween runs.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Object;
class Transform;
}

namespace engine::tween {

enum class LoopType : uint8_t {
    Restart, // each cycle starts again from the start value
    Yoyo,    // every other cycle plays backward, mirrored in time
};

std::span<const std::pair<std::string_view, LoopType>> EnumNames(LoopType);

enum class UpdateType : uint8_t {
    Normal,   // scaled game time, after the routines
    Unscaled, // real time: keeps running at time scale 0
    Fixed,    // in the physics step, on the fixed step's time
};

// A handle's identity: a slot of the tween pool and the generation of its occupant.
class TweenBase {
public:
    bool IsActive() const;
    // Completed or killed: a routine can `co_await` a tween.
    bool IsDone() const { return !IsActive(); }
    // Active, not paused, not waiting on a parent sequence.
    bool IsPlaying() const;
    // One cycle in seconds, without the delay (for a speed-based tween, known once it starts).
    float Duration() const;
    // Seconds played since the delay ended, across loops.
    float Elapsed() const;
    int CompletedLoops() const;

    // Stops the tween where it is; with `complete`, completes it first.
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop, or of the current cycle when it loops forever), runs
    // the completion callbacks and ends the tween. A tween inside a sequence follows its sequence.
    void Complete();
    void Pause();
    void Play();

    bool operator==(const TweenBase&) const = default;

    uint32_t Slot() const { return slot; }
    uint32_t Generation() const { return generation; }

protected:
    TweenBase() = default;
    TweenBase(uint32_t s, uint32_t g) : slot(s), generation(g) {}

    void ApplyEase(Ease ease, std::optional<float> overshootOrAmplitude, float period);
    void ApplyEaseName(std::string_view name);
    void ApplyLoops(int loops, LoopType type);
    void ApplyDelay(float seconds);
    void ApplyUpdate(UpdateType type);
    void ApplyId(std::string id);
    void ApplyTarget(const Object* target);
    void ApplyRelative(bool relative);
    void ApplySpeedBased(bool speedBased);
    void ApplyOnStart(std::function<void()> fn);
    void ApplyOnUpdate(std::function<void()> fn);
    void ApplyOnStepComplete(std::function<void()> fn);
    void ApplyOnComplete(std::function<void()> fn);
    void ApplyOnWaypointChange(std::function<void(int)> fn);

private:
    uint32_t slot = 0;
    uint32_t generation = 0; // 0 is never a live generation: a default handle is inactive
};

// The settings every kind of tween shares, each returning the handle for chaining.
template <class Self>
class TweenSettings : public TweenBase {
public:
    // With no `overshootOrAmplitude`, the curve's own default (see `Evaluate`).
    Self SetEase(Ease ease, std::optional<float> overshootOrAmplitude = std::nullopt, float period = 0) {
        ApplyEase(ease, overshootOrAmplitude, period);
        return self();
    }
    // An unknown name is logged and leaves the ease as it was.
    Self SetEase(std::string_view name) {
        ApplyEaseName(name);
        return self();
    }
    // `loops` cycles in all (1 plays once); -1 loops forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    Self SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    Self SetUpdate(UpdateType type) {
        ApplyUpdate(type);
        return self();
    }
    Self SetUpdate(bool ignoreTimeScale) {
        ApplyUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Normal);
        return self();
    }
    // A tag that `Kill("tag")` and `Complete("tag")` find.
    Self SetId(std::string id) {
        ApplyId(std::move(id));
        return self();
    }
    Self SetId(int id) {
        ApplyId(std::to_string(id));
        return self();
    }
    // The object the tween belongs to: `KillAll(target)` finds it, and it stops silently once the
    // object is destroyed. Transform tweens already target their game object.
    Self SetTarget(const Object& target) {
        ApplyTarget(&target);
        return self();
    }
    // The end value is taken as an offset from the start value.
    Self SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return self();
    }
    // The duration given at creation is read as a speed (units per second) instead.
    Self SetSpeedBased(bool speedBased = true) {
        ApplySpeedBased(speedBased);
        return self();
    }
    Self OnStart(std::function<void()> fn) {
        ApplyOnStart(std::move(fn));
        return self();
    }
    // After every change of the value.
    Self OnUpdate(std::function<void()> fn) {
        ApplyOnUpdate(std::move(fn));
        return self();
    }
    // At the end of every cycle.
    Self OnStepComplete(std::function<void()> fn) {
        ApplyOnStepComplete(std::move(fn));
        return self();
    }
    // Once, when the last cycle ends (never for an endless loop, except through `Complete`).
    Self OnComplete(std::function<void()> fn) {
        ApplyOnComplete(std::move(fn));
        return self();
    }
    // Path tweens: with the index of each waypoint passed, 0 as the path starts.
    Self OnWaypointChange(std::function<void(int)> fn) {
        ApplyOnWaypointChange(std::move(fn));
        return self();
    }

protected:
    using TweenBase::TweenBase;

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

    // A tween of any value reached through a getter and a setter. The callables are kept as
    // they are given; small captures (a pointer or a reference) cost no allocation at all.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, float end, float duration);
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, Vector2 end, float duration);
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, Vector3 end, float duration);
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, Color end, float duration);

    // Runs `fn` after `delay` seconds, of real time unless `ignoreTimeScale` is false.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

    // What the value tweens are built on: a getter and a setter of four floats.
    enum class ValueKind : uint8_t { Float, Vector2, Vector3, Color };
    static Tween ToValue(ValueKind kind, std::function<Vector4()> getter,
                         std::function<void(const Vector4&)> setter, const Vector4& end, float duration);

private:
    friend class TweenBase;
    friend class Sequence;
    friend struct TweenAccess;
    using TweenSettings<Tween>::TweenSettings;
};

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, float end, float duration) {
    return ToValue(
        ValueKind::Float, [g = std::move(getter)]() { return Vector4(static_cast<float>(g()), 0, 0, 0); },
        [s = std::move(setter)](const Vector4& v) { s(v.x); }, Vector4(end, 0, 0, 0), duration);
}

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, Vector2 end, float duration) {
    return ToValue(
        ValueKind::Vector2, [g = std::move(getter)]() { Vector2 v = g(); return Vector4(v.x, v.y, 0, 0); },
        [s = std::move(setter)](const Vector4& v) { s(Vector2(v.x, v.y)); }, Vector4(end.x, end.y, 0, 0),
        duration);
}

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, Vector3 end, float duration) {
    return ToValue(
        ValueKind::Vector3, [g = std::move(getter)]() { Vector3 v = g(); return Vector4(v.x, v.y, v.z, 0); },
        [s = std::move(setter)](const Vector4& v) { s(Vector3(v.x, v.y, v.z)); },
        Vector4(end.x, end.y, end.z, 0), duration);
}

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, Color end, float duration) {
    return ToValue(
        ValueKind::Color, [g = std::move(getter)]() { Color c = g(); return Vector4(c.r, c.g, c.b, c.a); },
        [s = std::move(setter)](const Vector4& v) { s(Color{v.x, v.y, v.z, v.w}); },
        Vector4(end.r, end.g, end.b, end.a), duration);
}

// A tween or sequence handle kept in a component's field. A copy of the component (an
// instantiated clone) starts without it, so stopping the clone never stops the original's tween.
template <class Handle>
class Owned : public Handle {
public:
    Owned() = default;
    Owned(const Handle& handle) : Handle(handle) {}
    Owned(const Owned&) : Handle() {}
    Owned& operator=(const Handle& handle) {
        Handle::operator=(handle);
        return *this;
    }
    Owned& operator=(const Owned& handle) {
        Handle::operator=(handle);
        return *this;
    }
};
using OwnedTween = Owned<Tween>;

// Ending tweens from outside. Each returns how many running tweens it found; tweens inside a
// sequence follow their sequence and are not found on their own.
void Kill(const TweenBase& tween, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);
int KillAll(const Object& target, bool complete = false);
int KillAll(const Transform& target, bool complete = false);
int KillAll();
int Complete(std::string_view id);
bool IsTweening(std::string_view id);
bool IsTweening(const Object& target);
// Running tweens, sequences counted once.
int ActiveTweens();

} // namespace engine::tween
