// Plays an animation state machine on a rig: game code writes parameters, the animator takes
// the first transition whose conditions hold, cross-fades between the clips' poses, and raises
// the clip events it passes to the receivers on its object.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A component that wants a clip's events implements this.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class Animator : public Component {
public:
    // After game code has written this frame's parameters, before IK in LateUpdate.
    static constexpr int ExecutionOrder = 500;

    // A stable identifier for a parameter name.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }
    std::shared_ptr<const AnimatorController> SharedController() const { return controller; }

    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    bool HasParameter(int id) const { return parameterIndex.count(id) != 0; }

    const std::string& CurrentStateName() const;
    // Time in the current state in clip lengths (1 = played through once).
    float NormalizedTime() const;
    bool IsInTransition() const { return fadeDuration > 0 && fadeElapsed < fadeDuration; }
    // Jumps straight to a state, without a fade.
    void Play(std::string_view state);

    float speed = 1.0f;
    // While no camera shows the rig, its time, transitions and events go on but its bones keep
    // their pose (for characters on show, not for the player, whose bones others read).
    bool cullWhenUnseen = false;
    // Whether the last update left the bones unposed because the rig was out of sight.
    bool PoseSkipped() const { return poseSkipped; }

    void Awake() override;
    void Update() override;

    // Advances by `dt` seconds; Update calls it with the frame time.
    void Advance(float dt);

    // Content names the state machine by resource path ("Animations/Character"); its bones are
    // looked up when the animator first runs.
    static void Describe(FieldList& f) {
        f.field("speed", &Animator::speed).Range(0, 100).property("controller", &Animator::SharedController,
                                                                   &Animator::AssignController)
            .field("cullWhenUnseen", &Animator::cullWhenUnseen);
    }

private:
    // The transitions with their names resolved to indices once, so a frame compares no strings.
    struct ResolvedCondition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct ResolvedTransition {
        int from = -1; // -1: any state
        int to = -1;
        bool onClipEnd = false;
        float duration = 0;
        size_t firstCondition = 0, conditionCount = 0;
    };
    void AssignController(std::shared_ptr<const AnimatorController> controller);
    void Bind();
    void Enter(int state, float fade);
    bool Holds(const ResolvedCondition& c) const;
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Raise(const AnimationEvent& event);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller;
    std::unordered_map<int, int> parameterIndex; // hash -> index into values
    std::vector<float> values;
    std::vector<bool> triggers;

    std::vector<ResolvedTransition> resolvedTransitions;
    std::vector<ResolvedCondition> resolvedConditions;
    std::vector<int> stateSpeedParameter; // per state, index into values or -1

    struct Bone {
        Ref<GameObject> object;
        Quaternion bindRotation;
        Vector3 bindPosition;
        bool moves = false; // some clip offsets it, so every pose writes its position
    };
    std::vector<Bone> bones;
    // For each state, for each track of its clip, the index of the bone it drives.
    std::vector<std::vector<int>> trackBones;
    bool bound = false;

    int current = -1;
    float currentTime = 0;
    int previous = -1;
    float previousTime = 0;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    bool poseSkipped = false;
    std::vector<Quaternion> scratchA, scratchB;
    std::vector<Vector3> offsetA, offsetB;
};

ENGINE_SERIALIZABLE(Animator);

} // namespace engine
