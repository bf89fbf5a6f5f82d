/*
 * Turns calls on small handles into reads and writes of pooled tween state. Handle methods look
 * their tween up again through `Find`, so on a stale handle they give a neutral answer or do
 * nothing. Setters record what later updates read. The factories take a slot from the manager,
 * fill it in and return a handle with its current generation, while the free functions pass a tag
 * or target to the manager's searches.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAccess.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

using detail::TweenData;

namespace {
// Call this afresh in each method rather than keeping the pointer: a recycled slot may hold
// another tween, which only the generation check reveals.
TweenData* Find(const TweenBase& handle) {
    return TweenManager::Instance().Get(handle.Slot(), handle.Generation());
}
} // namespace

std::span<const std::pair<std::string_view, LoopType>> EnumNames(LoopType) {
    static const std::pair<std::string_view, LoopType> names[] = {{"Restart", LoopType::Restart},
                                                                  {"Yoyo", LoopType::Yoyo}};
    return names;
}

bool TweenBase::IsActive() const { return Find(*this) != nullptr; }

// A tween still waiting out its delay counts as playing, since the delay leaves both flags alone.
bool TweenBase::IsPlaying() const {
    TweenData* t = Find(*this);
    return t && t->playing && !t->complete;
}

float TweenBase::Duration() const {
    TweenData* t = Find(*this);
    return t ? t->duration : 0.0f;
}

float TweenBase::Elapsed() const {
    TweenData* t = Find(*this);
    return t ? static_cast<float>(t->position) : 0.0f;
}

// Truncates to whole cycles: position 2.5 with duration 1 gives 2. A zero duration returns 0 and
// avoids the division.
int TweenBase::CompletedLoops() const {
    TweenData* t = Find(*this);
    if (!t || t->duration <= 0) return 0;
    return static_cast<int>(t->position / t->duration);
}

void TweenBase::Kill(bool complete) {
    TweenData* t = Find(*this);
    if (!t || t->parent != detail::NoSlot) return;
    TweenManager& manager = TweenManager::Instance();
    if (complete) manager.Complete(*t);
    // Usually `manager.Complete` has already killed the tween and this does nothing, but it can
    // return early, and the tween must end then too.
    manager.Kill(*t);
}

void TweenBase::Complete() {
    if (TweenData* t = Find(*this)) TweenManager::Instance().Complete(*t);
}

void TweenBase::Pause() {
    if (TweenData* t = Find(*this)) t->playing = false;
}

void TweenBase::Play() {
    if (TweenData* t = Find(*this)) t->playing = true;
}

void TweenBase::ApplyEase(Ease ease, std::optional<float> overshootOrAmplitude, float period) {
    if (TweenData* t = Find(*this)) {
        t->ease = ease;
        // Overwritten even when not given, so a later `SetEase` by enum drops an earlier overshoot
        // and period, while `SetEase` by name keeps them.
        t->overshoot = overshootOrAmplitude;
        t->period = period;
    }
}

void TweenBase::ApplyEaseName(std::string_view name) {
    TweenData* t = Find(*this);
    if (!t) return;
    if (auto ease = EaseFromName(name)) t->ease = *ease;
    else Log::Error("Tween: unknown ease \"" + std::string(name) + "\"; the ease stays " + std::string(EaseName(t->ease)));
}

void TweenBase::ApplyLoops(int loops, LoopType type) {
    if (TweenData* t = Find(*this)) {
        // Keeps `loops` at -1 or at least 1: -5 becomes -1, 0 becomes 1 and 3 stays 3.
        t->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
        t->loopType = type;
    }
}

void TweenBase::ApplyDelay(float seconds) {
    if (TweenData* t = Find(*this)) t->delay = std::max(0.0f, seconds);
}

void TweenBase::ApplyUpdate(UpdateType type) {
    TweenData* t = Find(*this);
    if (!t) return;
    // Must come before `update` is overwritten, because the old type tells which list holds the
    // slot. A sequence's child is in no list, so only its field changes.
    if (t->parent == detail::NoSlot) TweenManager::Instance().MoveToList(Slot(), t->update, type);
    t->update = type;
}

void TweenBase::ApplyId(std::string id) {
    if (TweenData* t = Find(*this)) t->cold->id = std::move(id);
}

void TweenBase::ApplyTarget(const Object* target) {
    if (TweenData* t = Find(*this)) {
        t->SetTarget(target);
    }
}

void TweenBase::ApplyRelative(bool relative) {
    if (TweenData* t = Find(*this)) t->relative = relative;
}

void TweenBase::ApplySpeedBased(bool speedBased) {
    if (TweenData* t = Find(*this)) t->speedBased = speedBased;
}

void TweenBase::ApplyOnStart(std::function<void()> fn) {
    if (TweenData* t = Find(*this)) t->cold->onStart = std::move(fn);
}

void TweenBase::ApplyOnUpdate(std::function<void()> fn) {
    if (TweenData* t = Find(*this)) t->onUpdate = std::move(fn);
}

void TweenBase::ApplyOnStepComplete(std::function<void()> fn) {
    if (TweenData* t = Find(*this)) t->cold->onStepComplete = std::move(fn);
}

void TweenBase::ApplyOnComplete(std::function<void()> fn) {
    if (TweenData* t = Find(*this)) t->cold->onComplete = std::move(fn);
}

void TweenBase::ApplyOnWaypointChange(std::function<void(int)> fn) {
    if (TweenData* t = Find(*this)) t->cold->onWaypoint = std::move(fn);
}

Tween Tween::ToValue(ValueKind kind, std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                     const Vector4& end, float duration) {
    TweenManager& manager = TweenManager::Instance();
    uint32_t slot = manager.Allocate(detail::Kind::Value);
    TweenData& t = manager.At(slot);
    t.valueKind = kind;
    t.cold->getter = std::move(getter);
    t.setter = std::move(setter);
    t.endValue = end;
    t.duration = std::max(0.0f, duration);
    return TweenAccess::Make(slot, t.generation);
}

// The wait is stored as the duration, not the delay, and `fn` as the completion callback.
// Completing the tween therefore runs `fn` early, a plain kill drops it, and a chained
// `OnComplete` replaces it.
Tween Tween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    TweenManager& manager = TweenManager::Instance();
    uint32_t slot = manager.Allocate(detail::Kind::Callback);
    TweenData& t = manager.At(slot);
    t.duration = std::max(0.0f, delay);
    t.ease = Ease::Linear;
    t.cold->onComplete = std::move(fn);
    Tween handle = TweenAccess::Make(slot, t.generation);
    if (ignoreTimeScale) handle.SetUpdate(UpdateType::Unscaled);
    return handle;
}

void Kill(const TweenBase& tween, bool complete) {
    TweenBase copy = tween;
    copy.Kill(complete);
}

int Kill(std::string_view id, bool complete) {
    // `KillMatching` takes an empty tag with no target to mean every tween.
    if (id.empty()) return 0;
    return TweenManager::Instance().KillMatching(nullptr, id, complete); }

// `SetId(int)` stores the same decimal text, so 7 and "7" are one tag.
int Kill(int id, bool complete) { return Kill(std::to_string(id), complete); }

int KillAll(const Object& target, bool complete) {
    return TweenManager::Instance().KillMatching(&target, {}, complete);
}

int KillAll(const Transform& target, bool complete) { return KillAll(target.gameObject(), complete); }

int KillAll() { return TweenManager::Instance().KillMatching(nullptr, {}, false); }

int Complete(std::string_view id) {
    // An empty tag would otherwise match the tweens that were never given one.
    if (id.empty()) return 0;
    return TweenManager::Instance().CompleteMatching(id); }

bool IsTweening(std::string_view id) { return TweenManager::Instance().IsTweening(nullptr, id); }

bool IsTweening(const Object& target) { return TweenManager::Instance().IsTweening(&target, {}); }

int ActiveTweens() { return TweenManager::Instance().ActiveCount(); }

} // namespace engine::tween
