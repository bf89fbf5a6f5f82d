/*
 * Turns a clip's keys into a bone's rotation or offset at a given playback time. Sample and
 * SampleOffset bring the time into the clip, let Locate pick two keys and a blend weight, then
 * interpolate. Validate reports keys that are out of time order, since the binary search in Locate
 * depends on that order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/assets/LoadContext.h"

#include <algorithm>

namespace engine {

// With length 2, time 5 becomes 1 in a looping clip and 2 in one that does not loop.
float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    if (loop) return math::Repeat(time, length);
    return math::Clamp(time, 0.0f, length);
}

namespace {

// Where `t` falls among `keys`: the two keys around it and the blend between them. Keys are eased
// into each other so that poses settle; a looping clip blends from its last key back to its
// first over the time that remains.
template <class Key>
void Locate(const std::vector<Key>& keys, float t, float length, bool loop, const Key*& a, const Key*& b, float& f) {
    // `keys` must not be empty; both callers return early for an empty track. Equal pointers with
    // f at 0 mean one key is held.
    a = b = &keys.front();
    f = 0;
    if (t <= keys.front().time) return;
    if (t >= keys.back().time) {
        a = b = &keys.back();
        if (!loop || keys.size() == 1 || keys.back().time >= length) return;
        // With length 1, keys at 0 and 0.8 and t at 0.9, the span is 0.2 and f is 0.5.
        float span = length - keys.back().time + keys.front().time;
        b = &keys.front();
        f = span > 0 ? (t - keys.back().time) / span : 0;
        return;
    }
    // The returns above leave t strictly between the first and last key times, so `next` is
    // neither begin() nor end() and both dereferences are valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float value, const Key& k) { return value < k.time; });
    b = &*next;
    a = &*(next - 1);
    float span = b->time - a->time;
    f = span > 0 ? (t - a->time) / span : 0;
    // Smoothstep: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay as they are.
    f = f * f * (3 - 2 * f);
}

} // namespace

Quaternion AnimationClip::Sample(size_t index, float time) const {
    const std::vector<PoseKey>& keys = tracks[index].keys;
    if (keys.empty()) return math::Identity();
    const PoseKey *a, *b;
    float f;
    Locate(keys, WrapTime(time), length, loop, a, b, f);
    if (a == b) return math::Euler(a->euler);
    return math::Slerp(math::Euler(a->euler), math::Euler(b->euler), f);
}

Vector3 AnimationClip::SampleOffset(size_t index, float time) const {
    const std::vector<OffsetKey>& keys = tracks[index].offsets;
    if (keys.empty()) return math::Zero;
    const OffsetKey *a, *b;
    float f;
    Locate(keys, WrapTime(time), length, loop, a, b, f);
    // When Locate gives one key for both, f is 0 and that key's offset comes back unchanged.
    return a->offset + (b->offset - a->offset) * f;
}

void AnimationClip::Validate(LoadContext& context) const {
    for (size_t t = 0; t < tracks.size(); ++t) {
        LoadContext::Scope inTracks(context, "tracks");
        LoadContext::Scope atTrack(context, t);
        for (size_t other = 0; other < t; ++other)
            if (tracks[other].bone == tracks[t].bone) context.Error("bone '" + tracks[t].bone + "' has two tracks");
        const std::vector<PoseKey>& keys = tracks[t].keys;
        for (size_t k = 0; k < keys.size(); ++k) {
            LoadContext::Scope inKeys(context, "keys");
            LoadContext::Scope atKey(context, k);
            if (keys[k].time > length) context.Error("key after the clip's end");
            // Equal times are errors too, so neighbouring keys have a span above zero.
            if (k > 0 && keys[k].time <= keys[k - 1].time) context.Error("keys must be in time order");
        }
        const std::vector<OffsetKey>& offsets = tracks[t].offsets;
        for (size_t k = 0; k < offsets.size(); ++k) {
            LoadContext::Scope inKeys(context, "offsets");
            LoadContext::Scope atKey(context, k);
            if (offsets[k].time > length) context.Error("key after the clip's end");
            if (k > 0 && offsets[k].time <= offsets[k - 1].time) context.Error("keys must be in time order");
        }
    }
    for (size_t e = 0; e < events.size(); ++e) {
        LoadContext::Scope inEvents(context, "events");
        LoadContext::Scope atEvent(context, e);
        if (events[e].time > length) context.Error("event after the clip's end");
    }
}

} // namespace engine
