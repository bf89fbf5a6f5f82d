/*
 * Runs a state machine over a rig's bones. Assigning a controller resolves its names to indices,
 * and Bind then finds the bones, records their rest pose and enters the starting state. From there
 * Advance does each step in a fixed order: take at most one transition, move the clock, raise the
 * events passed, write the pose. Parameters, states and bones are all addressed by index, with -1
 * for none, and the tables built from a controller are valid only for that controller.
 */
#include "engine/anim/Animator.h"

#include "engine/render/ViewCulling.h"

#include "engine/core/Time.h"
#include "engine/profile/ProfileScope.h"

namespace engine {
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (char c : name) {
        // The cast keeps a negative char from being sign-extended, so a name hashes alike whether
        // char is signed or not.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    AssignController(std::move(c));
    // On an inactive object binding is left to Awake, Play or Advance, whichever comes first.
    if (controller && gameObject().ActiveInHierarchy()) Bind();
}

void Animator::AssignController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    parameterIndex.clear();
    values.clear();
    triggers.clear();
    resolvedTransitions.clear();
    resolvedConditions.clear();
    stateSpeedParameter.clear();
    // Forces a new Bind, because bones and trackBones still describe the former controller.
    bound = false;
    current = previous = -1;
    if (!controller) return;
    for (size_t i = 0; i < controller->parameters.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        parameterIndex[StringToHash(p.name)] = static_cast<int>(i);
        values.push_back(p.defaultValue);
        // Both lists grow for every parameter, whatever its type, so one index serves either.
        triggers.push_back(false);
    }
    for (const AnimatorState& state : controller->states)
        stateSpeedParameter.push_back(state.speedParameter.empty() ? -1 : controller->FindParameter(state.speedParameter));
    for (const AnimatorTransition& t : controller->transitions) {
        ResolvedTransition r;
        // -1 stands for "any state" and also for a failed lookup; the check below tells them apart
        // by whether a name was given.
        r.from = t.from.empty() ? -1 : controller->FindState(t.from);
        r.to = controller->FindState(t.to);
        // A transition naming a state the machine lacks can never be taken.
        if (r.to < 0 || (!t.from.empty() && r.from < 0)) continue;
        r.onClipEnd = t.onClipEnd;
        r.duration = t.duration;
        // Conditions of all transitions share one flat list, and each transition owns a slice of
        // it. Two transitions with 2 and 1 conditions get first 0, count 2 and first 2, count 1.
        r.firstCondition = resolvedConditions.size();
        for (const AnimatorCondition& c : t.conditions)
            resolvedConditions.push_back({controller->FindParameter(c.parameter), c.mode, c.threshold});
        r.conditionCount = t.conditions.size();
        resolvedTransitions.push_back(r);
    }
}

void Animator::Awake() {
    if (controller && !bound) Bind();
}

// Bones are shared between states by name, so each name is searched for once. The local rotation
// and position a bone has at this moment become its rest pose, to which ApplyPose returns it when
// a clip has no keys for it.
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
                        bones.push_back({Ref<GameObject>(&t->gameObject()), t->LocalRotation(), t->LocalPosition()});
                    }
                    // A missing bone is stored as -1 as well, which saves a repeated search and
                    // keeps the map in step with the clip's tracks.
                    it = byName.emplace(track.bone, index).first;
                }
                if (it->second >= 0 && !track.offsets.empty()) bones[it->second].moves = true;
                map.push_back(it->second);
            }
        }
        trackBones.push_back(std::move(map));
    }
    scratchA.assign(bones.size(), math::Identity());
    scratchB.assign(bones.size(), math::Identity());
    offsetA.assign(bones.size(), math::Zero);
    offsetB.assign(bones.size(), math::Zero);
    // Set before Enter, which may raise events at time zero: a receiver that calls Play would
    // otherwise start a second Bind.
    bound = true;
    int start = controller->FindState(controller->defaultState);
    // Falls back to the first state when the default is not found, and to -1 when there are no
    // states, which makes Advance return early.
    Enter(start >= 0 ? start : (controller->states.empty() ? -1 : 0), 0);
}

// Integers and booleans are stored here as floats too. An unknown id is ignored.
void Animator::SetFloat(int id, float value) {
    if (auto it = parameterIndex.find(id); it != parameterIndex.end()) values[it->second] = value;
}
void Animator::SetInteger(int id, int value) { SetFloat(id, static_cast<float>(value)); }
void Animator::SetBool(int id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
// Stays set until a transition that tests it is taken, ResetTrigger clears it or a controller is
// assigned.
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
    // A static string, so the returned reference stays valid when there is no state.
    static const std::string none;
    return controller && current >= 0 ? controller->states[current].name : none;
}

float Animator::NormalizedTime() const {
    if (!controller || current < 0) return 0;
    const auto& clip = controller->states[current].clip;
    // Not wrapped: a looping clip reads 2.5 after two and a half passes. A state without a clip
    // reads 0, so its transitions with onClipEnd are not taken.
    return clip && clip->length > 0 ? currentTime / clip->length : 0;
}

void Animator::Play(std::string_view state) {
    if (!controller) return;
    // Binding enters the starting state first, so that state's events at time zero are raised
    // before the jump.
    if (!bound) Bind();
    int index = controller->FindState(state);
    if (index >= 0) Enter(index, 0);
}

void Animator::Enter(int state, float fade) {
    // The state being left keeps its own clock for the fade. Entering the current state again
    // restarts it and fades from its earlier time.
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
                if (e.time <= 0) Raise(e);
    }
}

bool Animator::Holds(const ResolvedCondition& c) const {
    // A condition on an unknown parameter fails, so Advance never uses -1 as an index when it
    // clears triggers.
    if (c.parameter < 0) return false;
    float v = values[c.parameter];
    switch (c.mode) {
    case ConditionMode::If:
        return controller->parameters[c.parameter].type == AnimatorParameterType::Trigger ? triggers[c.parameter] : v != 0;
    case ConditionMode::IfNot: return v == 0;
    // Both sides are rounded, so 1.6 equals a threshold of 2.
    case ConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
    case ConditionMode::NotEqual: return std::lround(v) != std::lround(c.threshold);
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
    }
    return false;
}

void Animator::Raise(const AnimationEvent& event) {
    // By index, with no list made: a footstep a few times a second costs no allocation, and a
    // receiver that adds a component while handling it does not invalidate the walk.
    const auto& components = gameObject().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get())) receiver->OnAnimationEvent(event);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    // Events whose time lies in (from, to]; a looping clip passes each event once per loop.
    for (const AnimationEvent& e : clip.events) {
        bool passed;
        if (clip.loop && clip.length > 0) {
            // First time the event comes round strictly after `from`. With length 1, an event at
            // 0.4 and a step from 2.3 to 2.45, floor(1.9) + 1 is 2, so `next` is 2.4 and it is
            // raised. An event at 0 gives 1 when `from` is 0, so it does not repeat what Enter has
            // raised.
            float next = e.time + (std::floor((from - e.time) / clip.length) + 1.0f) * clip.length;
            passed = next <= to;
        } else {
            passed = e.time > from && e.time <= to;
        }
        if (!passed) continue;
        Raise(e);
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

    for (const ResolvedTransition& tr : resolvedTransitions) {
        if (tr.from >= 0 && tr.from != current) continue;
        if (tr.onClipEnd && NormalizedTime() < 1.0f) continue;
        bool holds = true;
        for (size_t i = 0; holds && i < tr.conditionCount; ++i) holds = Holds(resolvedConditions[tr.firstCondition + i]);
        if (!holds) continue;
        // Triggers are used up only once the whole transition holds, and before Enter, so one set
        // again by an entry event survives.
        for (size_t i = 0; i < tr.conditionCount; ++i) {
            int index = resolvedConditions[tr.firstCondition + i].parameter;
            if (controller->parameters[index].type == AnimatorParameterType::Trigger) triggers[index] = false;
        }
        Enter(tr.to, tr.duration);
        break;
    }

    // Read after the transition, so a newly entered state already advances by this step.
    const AnimatorState& state = controller->states[current];
    float rate = state.speed * speed;
    if (stateSpeedParameter[current] >= 0) rate *= values[stateSpeedParameter[current]];
    float before = currentTime;
    currentTime += dt * rate;
    if (state.clip) {
        // Lets time run past the end by at most one step, so that an event placed at the end is
        // passed and NormalizedTime reaches 1. With length 1 and steps of 0.02, 1.01 goes to 1.02
        // and stays there.
        if (!state.clip->loop) currentTime = std::min(currentTime, state.clip->length + dt * rate);
        FireEvents(*state.clip, before, currentTime);
    }
    if (previous >= 0) previousTime += dt * controller->states[previous].speed * speed;
    if (fadeDuration > 0) fadeElapsed += dt;
    // A character is about two metres across.
    poseSkipped = cullWhenUnseen && !ViewCulling::Visible(transform().Position(), 2.0f);
    if (!poseSkipped) ApplyPose();
}

void Animator::ApplyPose() {
    for (size_t b = 0; b < bones.size(); ++b) {
        // Both sides start from rest, so a bone keyed in only one of two fading states blends to
        // or from its rest pose.
        scratchA[b] = scratchB[b] = bones[b].bindRotation;
        offsetA[b] = offsetB[b] = math::Zero;
    }
    auto sample = [&](int stateIndex, float time, std::vector<Quaternion>& rotations, std::vector<Vector3>& offsets) {
        const auto& clip = controller->states[stateIndex].clip;
        if (!clip) return;
        const std::vector<int>& map = trackBones[stateIndex];
        for (size_t t = 0; t < map.size(); ++t) {
            if (map[t] < 0) continue;
            if (!clip->tracks[t].keys.empty()) rotations[map[t]] = clip->Sample(t, time);
            if (!clip->tracks[t].offsets.empty()) offsets[map[t]] = clip->SampleOffset(t, time);
        }
    };
    sample(current, currentTime, scratchA, offsetA);
    float w = 1.0f;
    if (previous >= 0 && IsInTransition()) {
        sample(previous, previousTime, scratchB, offsetB);
        // IsInTransition guarantees a fadeDuration above 0 here. After 0.05 s of a 0.2 s fade w is
        // 0.25, and an offset going from 0.4 to 0 stands at 0.3.
        w = fadeElapsed / fadeDuration;
    }
    for (size_t b = 0; b < bones.size(); ++b) {
        if (!bones[b].object) continue;
        Transform& t = bones[b].object->transform();
        t.SetLocalRotation(w >= 1.0f ? scratchA[b] : math::Slerp(scratchB[b], scratchA[b], w));
        // Positions are written only for bones that some clip offsets; the others keep whatever
        // position they have.
        if (bones[b].moves) t.SetLocalPosition(bones[b].bindPosition + (w >= 1.0f ? offsetA[b] : offsetB[b] + (offsetA[b] - offsetB[b]) * w));
    }
}

} // namespace engine
