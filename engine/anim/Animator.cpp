/*
 * Runs the state machine of a shared controller and writes the resulting local rotations to the
 * rig's bones. SetController clears all playback state; Bind, run then or at the latest by the
 * first Play or Advance, resolves bone names and enters the default state. Update passes the frame
 * time to Advance, which takes at most one transition, moves the clock, fires the events it passed
 * and ends in ApplyPose. State, parameter and bone indices refer to the current controller, so
 * replacing it means binding again.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"
#include "engine/profile/ProfileScope.h"

namespace engine {
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (char c : name) {
        // Without the cast, a character above 127 would be sign-extended where char is signed, and
        // the hash would differ between platforms.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    parameterIndex.clear();
    values.clear();
    triggers.clear();
    bound = false;
    current = previous = -1;
    if (!controller) return;
    for (size_t i = 0; i < controller->parameters.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        parameterIndex[StringToHash(p.name)] = static_cast<int>(i);
        values.push_back(p.defaultValue);
        triggers.push_back(false);
    }
    // An inactive object stays unbound here; Awake, Play and Advance each test `bound` and make up
    // for it.
    if (gameObject().ActiveInHierarchy()) Bind();
}

void Animator::Awake() {
    if (controller && !bound) Bind();
}

// Builds one bone list for all states, so clips that animate the same bone share an entry. A name
// that is not found is remembered as -1 and still takes its place in the map, which keeps map
// positions equal to the clip's track numbers. The rotations read here are the rest pose ApplyPose
// starts from.
void Animator::Bind() {
    bones.clear();
    trackBones.clear();
    std::unordered_map<std::string, int> byName;
    for (const AnimatorState& state : controller->states) {
        std::vector<int> map;
        if (state.clip) {
            for (const BoneTrack& track : state.clip->tracks) {
                auto it = byName.find(track.bone);
                if (it == byName.end()) {
                    Transform* t = transform().FindInDescendants(track.bone);
                    int index = -1;
                    if (t) {
                        index = static_cast<int>(bones.size());
                        bones.push_back({Ref<GameObject>(&t->gameObject()), t->LocalRotation()});
                    }
                    it = byName.emplace(track.bone, index).first;
                }
                map.push_back(it->second);
            }
        }
        trackBones.push_back(std::move(map));
    }
    scratchA.assign(bones.size(), math::Identity());
    scratchB.assign(bones.size(), math::Identity());
    bound = true;
    int start = controller->FindState(controller->defaultState);
    Enter(start >= 0 ? start : (controller->states.empty() ? -1 : 0), 0);
}

// Floats, integers and bools share this storage, a bool as 1 or 0. Unknown ids are ignored.
void Animator::SetFloat(int id, float value) {
    if (auto it = parameterIndex.find(id); it != parameterIndex.end()) values[it->second] = value;
}
void Animator::SetInteger(int id, int value) { SetFloat(id, static_cast<float>(value)); }
void Animator::SetBool(int id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
void Animator::SetTrigger(int id) {
    if (auto it = parameterIndex.find(id); it != parameterIndex.end()) triggers[it->second] = true;
}
void Animator::ResetTrigger(int id) {
    if (auto it = parameterIndex.find(id); it != parameterIndex.end()) triggers[it->second] = false;
}
float Animator::GetFloat(int id) const {
    auto it = parameterIndex.find(id);
    return it == parameterIndex.end() ? 0.0f : values[it->second];
}
int Animator::GetInteger(int id) const { return static_cast<int>(std::lround(GetFloat(id))); }
bool Animator::GetBool(int id) const {
    auto it = parameterIndex.find(id);
    if (it == parameterIndex.end()) return false;
    return controller->parameters[it->second].type == AnimatorParameterType::Trigger ? triggers[it->second]
                                                                                     : values[it->second] != 0;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return controller && current >= 0 ? controller->states[current].name : none;
}

// Goes past 1 on a looping clip because currentTime is not wrapped: 3 s into a 2 s clip gives 1.5.
// A state without a clip stays at 0, so its onClipEnd transitions are not taken.
float Animator::NormalizedTime() const {
    if (!controller || current < 0) return 0;
    const auto& clip = controller->states[current].clip;
    return clip && clip->length > 0 ? currentTime / clip->length : 0;
}

void Animator::Play(std::string_view state) {
    if (!controller) return;
    if (!bound) Bind();
    int index = controller->FindState(state);
    if (index >= 0) Enter(index, 0);
}

// Keeps the state being left, with its clock, as the source of the fade. FireEvents leaves out the
// start of its interval, so an event at time 0 has to be raised here.
void Animator::Enter(int state, float fade) {
    previous = current;
    previousTime = currentTime;
    current = state;
    currentTime = 0;
    fadeDuration = previous >= 0 ? fade : 0;
    fadeElapsed = 0;
    if (current >= 0) {
        // Events placed at the very start fire on entry.
        if (const auto& clip = controller->states[current].clip)
            for (const AnimationEvent& e : clip->events)
                if (e.time <= 0)
                    for (AnimationEventReceiver* r : gameObject().GetComponents<AnimationEventReceiver>())
                        r->OnAnimationEvent(e);
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    int index = controller->FindParameter(c.parameter);
    if (index < 0) return false;
    float v = values[index];
    switch (c.mode) {
    case ConditionMode::If:
        return controller->parameters[index].type == AnimatorParameterType::Trigger ? triggers[index] : v != 0;
    case ConditionMode::IfNot: return v == 0;
    case ConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
    case ConditionMode::NotEqual: return std::lround(v) != std::lround(c.threshold);
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
    }
    return false;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    // Events whose time lies in (from, to]; a looping clip passes each event once per loop.
    for (const AnimationEvent& e : clip.events) {
        bool passed;
        if (clip.loop && clip.length > 0) {
            // The first occurrence of the event after `from`. With length 2, an event at 0.5 and a
            // step from 2.4 to 2.6, the floor of 1.9 / 2 is 0, so next is 2.5 and the event fires.
            float next = e.time + (std::floor((from - e.time) / clip.length) + 1.0f) * clip.length;
            passed = next <= to;
        } else {
            passed = e.time > from && e.time <= to;
        }
        if (!passed) continue;
        for (AnimationEventReceiver* r : gameObject().GetComponents<AnimationEventReceiver>()) r->OnAnimationEvent(e);
    }
}

void Animator::Update() {
    ProfileScope profileScope("Animation");
    Advance(Time::DeltaTime());
}

void Animator::Advance(float dt) {
    if (!controller) return;
    if (!bound) Bind();
    if (current < 0) return;

    for (const AnimatorTransition& tr : controller->transitions) {
        if (!tr.from.empty() && tr.from != controller->states[current].name) continue;
        if (tr.onClipEnd && NormalizedTime() < 1.0f) continue;
        bool holds = true;
        for (const AnimatorCondition& c : tr.conditions) holds = holds && Holds(c);
        if (!holds) continue;
        int target = controller->FindState(tr.to);
        if (target < 0) continue;
        // Triggers are cleared only once the transition is certain, so a refused transition leaves
        // them pending.
        for (const AnimatorCondition& c : tr.conditions) {
            int index = controller->FindParameter(c.parameter);
            if (index >= 0 && controller->parameters[index].type == AnimatorParameterType::Trigger) triggers[index] = false;
        }
        Enter(target, tr.duration);
        break;
    }

    const AnimatorState& state = controller->states[current];
    float rate = state.speed * speed;
    // An unknown parameter reads as 0, which stops the state's clock.
    if (!state.speedParameter.empty()) rate *= GetFloat(StringToHash(state.speedParameter));
    float before = currentTime;
    currentTime += dt * rate;
    if (state.clip) {
        // Lets the clock rest one step past the end: with length 1 and steps of 0.1, 0.95 goes to
        // 1.05 and then stays at 1.1. An event at the very end is thus passed once.
        if (!state.clip->loop) currentTime = std::min(currentTime, state.clip->length + dt * rate);
        FireEvents(*state.clip, before, currentTime);
    }
    if (previous >= 0) previousTime += dt * controller->states[previous].speed * speed;
    if (fadeDuration > 0) fadeElapsed += dt;
    ApplyPose();
}

void Animator::ApplyPose() {
    // Bones the sampled clip has no track for return to their rest rotation instead of keeping
    // what an earlier state gave them.
    for (size_t b = 0; b < bones.size(); ++b) scratchA[b] = scratchB[b] = bones[b].bindRotation;
    auto sample = [&](int stateIndex, float time, std::vector<Quaternion>& out) {
        const auto& clip = controller->states[stateIndex].clip;
        if (!clip) return;
        const std::vector<int>& map = trackBones[stateIndex];
        for (size_t t = 0; t < map.size(); ++t)
            if (map[t] >= 0) out[map[t]] = clip->Sample(t, time);
    };
    sample(current, currentTime, scratchA);
    float w = 1.0f;
    if (previous >= 0 && IsInTransition()) {
        sample(previous, previousTime, scratchB);
        // With a 0.15 s fade and steps of 0.05 s, w is about 0.33 after the first step.
        w = fadeElapsed / fadeDuration;
    }
    for (size_t b = 0; b < bones.size(); ++b) {
        if (!bones[b].object) continue;
        Quaternion q = w >= 1.0f ? scratchA[b] : math::Slerp(scratchB[b], scratchA[b], w);
        bones[b].object->transform().SetLocalRotation(q);
    }
}

} // namespace engine
