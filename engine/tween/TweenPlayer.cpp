/*
 * Moves one tween to a point of its timeline and writes the resulting value to its target. `Goto`
 * starts the tween on first use, splits the position into a loop and a place inside it, and passes
 * both to `Render`. From there the eased progress goes to `Apply`, while a sequence goes to
 * `RenderTimeline`, which calls `Goto` again for its children. Callbacks run in the middle of this
 * walk and may end the tween, so a false result must stop each caller on the way up. `silentDepth`
 * mutes callbacks across the nested calls.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {
namespace {

// Above 0 while a sequence rewinds for its next loop: values move back, no callback runs.
int silentDepth = 0;

// The slot may have been handed to a new tween during a callback, so `inUse` alone is not enough:
// the generation must match too.
bool Alive(const TweenData& t, uint32_t generation) {
    return t.inUse && !t.killed && t.generation == generation;
}

// Runs a callback of `t`; false if the callback ended the tween.
template <class Fn, class... Args>
bool Fire(TweenData& t, const Fn& fn, Args... args) {
    // A missing or muted callback counts as success, so callers simply go on.
    if (!fn || silentDepth > 0) return true;
    uint32_t generation = t.generation;
    fn(args...);
    return Alive(t, generation);
}

Vector4 Lerp4(const Vector4& a, const Vector4& b, float e) { return a + (b - a) * e; }
Vector3 Xyz(const Vector4& v) { return Vector3(v.x, v.y, v.z); }
Vector3 Snap(Vector3 v) { return Vector3(std::round(v.x), std::round(v.y), std::round(v.z)); }

// Passes through `p1` at t = 0 and `p2` at t = 1; `p0` and `p3` only shape the bend between them.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Turns the waypoints (held in `points`) into the sampled curve, and measures it.
void BuildPath(TweenData& t) {
    std::vector<Vector3>& pts = t.cold->points;
    t.cold->waypoints.clear();
    if (t.pathType == PathType::CatmullRom && pts.size() > 2) {
        // Samples go after the n waypoints, which are then dropped from the front.
        size_t n = pts.size();
        int res = std::max(1, t.resolution);
        pts.reserve(n + (n - 1) * static_cast<size_t>(res) + 1);
        for (size_t i = 0; i + 1 < n; ++i) {
            // The first and last segments have no outer neighbour, so the end waypoint is repeated
            // in its place.
            Vector3 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, n - 1)];
            // Subtracting n gives the index the sample has once the waypoints are erased. With 3
            // waypoints and a resolution of 10 the indices are 0, 10 and 20, in a curve of 21
            // points.
            t.cold->waypoints.push_back(static_cast<int>(pts.size() - n));
            for (int k = 0; k < res; ++k)
                pts.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(res)));
        }
        t.cold->waypoints.push_back(static_cast<int>(pts.size() - n));
        pts.push_back(pts[n - 1]);
        pts.erase(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        for (size_t i = 0; i < pts.size(); ++i) t.cold->waypoints.push_back(static_cast<int>(i));
    }
    // `lengths[i]` is the distance along the path up to point i, so it starts at 0, never falls
    // and has one entry for each point.
    t.cold->lengths.clear();
    float total = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) total += glm::length(pts[i] - pts[i - 1]);
        t.cold->lengths.push_back(total);
    }
}

Vector3 PointAt(const TweenData& t, float distance) {
    const auto& pts = t.cold->points;
    if (pts.empty()) return Vector3(0);
    if (pts.size() == 1 || distance <= 0) return pts.front();
    if (distance >= t.cold->lengths.back()) return pts.back();
    // The early returns leave a distance above 0 and below the last length, so k is a valid index
    // of at least 1. With lengths 0, 3, 5 and distance 4, k is 2 and f is 0.5.
    auto it = std::upper_bound(t.cold->lengths.begin(), t.cold->lengths.end(), distance);
    size_t k = static_cast<size_t>(it - t.cold->lengths.begin());
    float a = t.cold->lengths[k - 1], b = t.cold->lengths[k];
    float f = b > a ? (distance - a) / (b - a) : 1.0f;
    return pts[k - 1] + (pts[k] - pts[k - 1]) * f;
}

// Draws points in a cube and keeps those inside the unit sphere, so the cube's corners are not
// favoured. Very short vectors are rejected because dividing by their length is imprecise. After
// eight misses it settles for up.
Vector3 RandomUnit() {
    for (int i = 0; i < 8; ++i) {
        Vector3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float len = glm::length(v);
        if (len > 0.05f && len <= 1.0f) return v / len;
    }
    return math::Up;
}

// Each shake points away from the last one, turned by up to `randomness` degrees.
void BuildShake(TweenData& t) {
    // `vibrato` is shakes per second: 10 over 0.5 seconds makes 5. Short tweens still get two.
    int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(t.vibrato) * t.duration)));
    t.cold->points.clear();
    Vector3 dir = RandomUnit();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // The cross product vanishes when both directions are parallel; the tiny offset keeps
            // `normalize` from dividing by zero.
            Vector3 axis = glm::normalize(glm::cross(dir, RandomUnit()) + Vector3(1e-6f, 0, 0));
            float turn = Random::Range(-t.randomness, t.randomness);
            dir = glm::normalize(math::AngleAxis(turn, axis) * -dir);
        }
        // With 5 shakes the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        float fade = t.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        t.cold->points.push_back(dir * t.strength * fade);
    }
    t.cold->points.push_back(Vector3(0)); // comes back to rest
}

Quaternion ReadRotation(const TweenData& t) {
    return t.kind == Kind::Rotation ? t.transform->Rotation() : t.transform->LocalRotation();
}

void WriteRotation(TweenData& t, const Quaternion& q) {
    if (t.kind == Kind::Rotation) t.transform->SetRotation(q);
    else t.transform->SetLocalRotation(q);
}

} // namespace

double TweenPlayer::Total(const TweenData& t) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(t.duration) * t.loops;
}

// Climbs to the outermost sequence, so one child without its target ends the whole sequence.
void TweenPlayer::LoseTarget(TweenData& t) {
    TweenManager& manager = TweenManager::Instance();
    TweenData* root = &t;
    while (root->parent != NoSlot) root = &manager.At(root->parent);
    manager.Kill(*root);
}

bool TweenPlayer::Startup(TweenData& t) {
    // Set before the getter and `onStart` run, so a nested `Goto` from either cannot start the
    // tween a second time.
    t.started = true;
    if (t.TargetLost()) {
        LoseTarget(t);
        return false;
    }
    // A speed-based tween keeps its speed in `duration` until the real duration is worked out
    // below. A length of -1 marks a kind that measures no distance.
    float speed = t.duration;
    float length = -1;
    switch (t.kind) {
    case Kind::Value:
        t.startValue = t.cold->getter();
        // The offset is added when the tween starts, not when it is created, so it counts from
        // wherever the value is by then.
        if (t.relative) t.endValue += t.startValue;
        length = glm::length(t.endValue - t.startValue);
        break;
    case Kind::LocalPosition:
    case Kind::Position:
    case Kind::LocalScale:
    case Kind::Jump: {
        Vector3 v = t.kind == Kind::LocalPosition ? t.transform->LocalPosition()
                    : t.kind == Kind::LocalScale  ? t.transform->LocalScale()
                                                  : t.transform->Position();
        t.startValue = Vector4(v, 0);
        if (t.relative) t.endValue += t.startValue;
        length = glm::length(t.endValue - t.startValue);
        break;
    }
    case Kind::LocalRotation:
    case Kind::Rotation:
        t.startRotation = ReadRotation(t);
        if (t.rotateMode == RotateMode::Fast) {
            // `delta` is the turn that leads from start to end. A quaternion and its negative are
            // the same rotation, and making w positive picks the shorter way: 270 degrees becomes
            // 90 the other way.
            Quaternion delta = glm::normalize(t.endRotation * glm::inverse(t.startRotation));
            if (delta.w < 0) delta = -delta;
            // Rounding can push w just past 1, where `acos` gives NaN.
            t.angle = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
            float s = std::sqrt(std::max(0.0f, 1.0f - delta.w * delta.w));
            // With almost no turn the axis is undefined, and any unit axis will do.
            t.axis = s > 1e-6f ? Vector3(delta.x, delta.y, delta.z) / s : Vector3(0, 1, 0);
        } else if (t.rotateMode == RotateMode::FastBeyond360) {
            // Euler angles are blended as plain numbers, so going from 0 to 720 degrees really
            // makes two turns.
            t.startEuler = math::EulerAngles(t.startRotation);
        }
        break;
    case Kind::Path:
        BuildPath(t);
        length = t.cold->lengths.empty() ? 0 : t.cold->lengths.back();
        // Lies before the waypoint at distance 0, so the first move along the path reports that
        // one too.
        t.pathDistance = -1;
        break;
    case Kind::Shake:
        t.startValue = Vector4(t.transform->LocalPosition(), 0);
        break;
    case Kind::Callback:
    case Kind::Sequence: break;
    }
    if (t.speedBased && t.kind != Kind::Sequence && t.kind != Kind::Callback) {
        // Ten units at speed 5 take 2 seconds. A speed of 0 or less gives duration 0, which
        // renders as finished.
        t.duration = (length >= 0 && speed > 0) ? length / speed : 0;
    }
    // Must follow the duration change above, because the number of shakes depends on the duration.
    if (t.kind == Kind::Shake) BuildShake(t);
    return Fire(t, t.cold->onStart);
}

int TweenPlayer::CycleOf(const TweenData& t, double position) {
    if (t.loops == 1) return 0; // most tweens, and every tween inside a sequence
    // Index of the final loop; an endless tween has no real one and uses the largest int.
    int last = t.loops < 0 ? std::numeric_limits<int>::max() : std::max(0, t.loops - 1);
    if (t.duration <= 0) return last == std::numeric_limits<int>::max() ? 0 : last;
    // Positions are never negative, so truncating is the floor, without a call to `floor`.
    double c = position / t.duration;
    // Comparing before the cast keeps a huge quotient out of the int conversion. It also puts the
    // exact end into the last loop: 3 loops of 2 seconds at position 6 give c = 3, but loop 2,
    // which is then shown at its full 2 seconds.
    if (c >= static_cast<double>(last)) return last;
    return std::max(0, static_cast<int>(c));
}

bool TweenPlayer::Goto(TweenData& t, double position) {
    uint32_t generation = t.generation;
    if (!t.started && !Startup(t)) return false;
    // Infinite for an endless tween: the clamp then sets no upper limit and the completion test
    // below is not met at a finite position.
    double total = Total(t);
    position = std::clamp(position, 0.0, total);
    double old = t.position;
    t.position = position;
    double d = t.duration;
    int oldCycle = CycleOf(t, old), newCycle = CycleOf(t, position);
    // Only forward moves finish the loops they pass. Going from loop 0 to loop 10 renders the ends
    // of loops 6 to 9, and `onStepComplete` runs for those four alone.
    if (position > old && newCycle > oldCycle) {
        // A slow frame may pass many short cycles; render the end of each only up to a point.
        int first = std::max(oldCycle, newCycle - 4);
        for (int c = first; c < newCycle; ++c) {
            if (!Render(t, c, d)) return false;
            if (!Fire(t, t.cold->onStepComplete)) return false;
            if (t.loopType == LoopType::Restart) {
                if (t.kind == Kind::Sequence) {
                    // Puts the children back to their start before the next loop. Going to -1, not
                    // 0, makes items at time 0 count as not yet passed, so they play again. The
                    // depth is lowered before the result is checked, or an early return would
                    // leave callbacks muted.
                    ++silentDepth;
                    bool alive = RenderTimeline(t, -1, true);
                    --silentDepth;
                    if (!alive) return false;
                }
                t.pathDistance = -1;
            }
        }
    }
    // With no duration the loop position is `d`, that is 0, and `Render` takes it as the end.
    double cyclePosition = d > 0 ? position - static_cast<double>(newCycle) * d : d;
    if (!Render(t, newCycle, std::clamp(cyclePosition, 0.0, d))) return false;
    if (!Fire(t, t.onUpdate)) return false;
    if (position >= total) {
        // The flag makes completion fire once while the tween rests at its end; moving back before
        // the end arms it again. The last loop's `onStepComplete` runs here, since the loop above
        // covers only earlier ones.
        if (!t.complete) {
            t.complete = true;
            if (!Fire(t, t.cold->onStepComplete)) return false;
            if (!Fire(t, t.cold->onComplete)) return false;
        }
    } else {
        t.complete = false;
    }
    return Alive(t, generation);
}

bool TweenPlayer::Render(TweenData& t, int cycle, double cyclePosition) {
    // Odd yoyo loops run the same curve in reverse: a quarter into loop 1, x is 0.75.
    bool backward = t.loopType == LoopType::Yoyo && (cycle % 2) == 1;
    double d = t.duration;
    if (t.kind == Kind::Sequence) return RenderTimeline(t, backward ? d - cyclePosition : cyclePosition, false);
    float x = d > 0 ? static_cast<float>(cyclePosition / d) : 1.0f;
    if (backward) x = 1.0f - x;
    return Apply(t, t.kind == Kind::Callback ? x : Evaluate(t.ease, x, t.overshoot, t.period));
}

bool TweenPlayer::RenderTimeline(TweenData& t, double to, bool rewind) {
    uint32_t generation = t.generation;
    double from = t.lastRendered;
    // Stored before any callback runs, so a nested render continues from the new time.
    t.lastRendered = to;
    TweenManager& manager = TweenManager::Instance();
    const size_t count = t.cold->items.size();
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            SequenceItem item = t.cold->items[i];
            if (item.callback >= 0) {
                // The start of the span is excluded and its end included, so a callback right on a
                // frame boundary fires once: at time 2 it fires on the move from 1 to 2, not on
                // the one from 2 to 3.
                if (!rewind && from < item.start && item.start <= to) {
                    std::function<void()>& fn = t.cold->callbacks[static_cast<size_t>(item.callback)];
                    if (fn) fn();
                    if (!Alive(t, generation)) return false;
                }
                continue;
            }
            // Skips items that have not begun and those that were already finished at `from`.
            if (item.start > to || item.end <= from) continue;
            TweenData& child = manager.At(item.child);
            // The cap brings a child to its exact end when a frame jumps past it: for an item from
            // 1 to 3, a move from 2.5 to 4 sends the child to 2.
            if (!Goto(child, std::min(to - item.start, item.end - item.start))) return false;
            if (!Alive(t, generation)) return false;
        }
    } else {
        // Backward runs in reverse order, so where several children move the same value the
        // earliest writes last and its start value remains.
        for (size_t i = count; i-- > 0;) {
            SequenceItem item = t.cold->items[i];
            if (item.callback >= 0) {
                if (!rewind && to <= item.start && item.start < from) {
                    std::function<void()>& fn = t.cold->callbacks[static_cast<size_t>(item.callback)];
                    if (fn) fn();
                    if (!Alive(t, generation)) return false;
                }
                continue;
            }
            if (item.start >= from || item.end < to) continue;
            TweenData& child = manager.At(item.child);
            // A child that never started has nothing to undo, and `Goto` would make it read its
            // start values now.
            if (!child.started) continue;
            if (!Goto(child, std::max(0.0, to - item.start))) return false;
            if (!Alive(t, generation)) return false;
        }
    }
    return true;
}

bool TweenPlayer::Apply(TweenData& t, float e) {
    if (t.TargetLost()) {
        LoseTarget(t);
        return false;
    }
    switch (t.kind) {
    case Kind::Value: {
        Vector4 v = Lerp4(t.startValue, t.endValue, e);
        if (t.snapping) v = glm::round(v);
        t.setter(v);
        return true;
    }
    case Kind::LocalPosition:
    case Kind::Position:
    case Kind::LocalScale: {
        Vector3 v = Xyz(Lerp4(t.startValue, t.endValue, e));
        if (t.snapping) v = Snap(v);
        if (t.kind == Kind::LocalPosition) t.transform->SetLocalPosition(v);
        else if (t.kind == Kind::Position) t.transform->SetPosition(v);
        else t.transform->SetLocalScale(v);
        return true;
    }
    case Kind::Jump: {
        Vector3 v = Xyz(Lerp4(t.startValue, t.endValue, e));
        float f = e * static_cast<float>(std::max(1, t.jumps));
        f -= std::floor(f);
        // An ease that overshoots 1 would otherwise begin another hop.
        if (e >= 1.0f) f = 0;
        // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, e =
        // 0.25 gives f = 0.5, the full `jumpPower`.
        v.y += t.jumpPower * 4.0f * f * (1.0f - f);
        t.transform->SetPosition(v);
        return true;
    }
    case Kind::LocalRotation:
    case Kind::Rotation: {
        Quaternion q;
        switch (t.rotateMode) {
        case RotateMode::Fast: q = glm::angleAxis(t.angle * e, t.axis) * t.startRotation; break;
        case RotateMode::FastBeyond360: q = math::Euler(t.startEuler + (t.endEuler - t.startEuler) * e); break;
        // Multiplying on the right turns about the object's own axes; on the left, as in the next
        // case, about those of the space the rotation is held in.
        case RotateMode::LocalAxisAdd: q = t.startRotation * math::Euler(t.endEuler * e); break;
        case RotateMode::WorldAxisAdd: q = math::Euler(t.endEuler * e) * t.startRotation; break;
        }
        WriteRotation(t, q); // the transform normalizes what it is given
        return true;
    }
    case Kind::Path: return ApplyPath(t, e);
    case Kind::Shake: {
        size_t n = t.cold->points.size(); // the shakes and the final rest point
        // Each point takes an equal share of the time, approached in a line from the one before.
        // With 3 points, e = 0.5 gives f = 1.5: halfway from point 0 to point 1. At e = 1, k stays
        // on the last point, the rest position.
        float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(n);
        size_t k = std::min(static_cast<size_t>(f), n - 1);
        Vector3 from = k == 0 ? Vector3(0) : t.cold->points[k - 1];
        Vector3 offset = from + (t.cold->points[k] - from) * std::min(1.0f, f - static_cast<float>(k));
        Vector3 v = Xyz(t.startValue) + offset;
        if (t.snapping) v = Snap(v);
        t.transform->SetLocalPosition(v);
        return true;
    }
    case Kind::Callback:
    case Kind::Sequence: return true;
    }
    return true;
}

bool TweenPlayer::ApplyPath(TweenData& t, float e) {
    if (t.cold->points.empty()) return true;
    float total = t.cold->lengths.back();
    // Keeps an overshooting ease on the path.
    float distance = std::clamp(e, 0.0f, 1.0f) * total;
    Vector3 p = PointAt(t, distance);
    if (t.snapping) p = Snap(p);
    if (t.pathLocal) t.transform->SetLocalPosition(p);
    else t.transform->SetPosition(p);
    double previous = t.pathDistance;
    // Updated even while callbacks are muted, so the next move compares against where the target
    // really is.
    t.pathDistance = distance;
    if (!t.cold->onWaypoint || silentDepth > 0) return true;
    uint32_t generation = t.generation;
    const int count = static_cast<int>(t.cold->waypoints.size());
    if (distance >= previous) {
        for (int i = 0; i < count; ++i) {
            double at = t.cold->lengths[static_cast<size_t>(t.cold->waypoints[static_cast<size_t>(i)])];
            // Excludes the old distance and includes the new one, so no waypoint is reported twice
            // in one direction. With waypoints at 0, 3 and 5, moving from 2 to 4 reports only
            // index 1.
            if (previous < at && at <= distance) {
                t.cold->onWaypoint(i);
                if (!Alive(t, generation)) return false;
            }
        }
    } else {
        for (int i = count; i-- > 0;) {
            double at = t.cold->lengths[static_cast<size_t>(t.cold->waypoints[static_cast<size_t>(i)])];
            if (distance <= at && at < previous) {
                t.cold->onWaypoint(i);
                if (!Alive(t, generation)) return false;
            }
        }
    }
    return true;
}

} // namespace engine::tween::detail
