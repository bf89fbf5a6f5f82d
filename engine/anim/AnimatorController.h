// The data of an animation state machine: parameters, states (each playing one clip) and
// transitions taken when their conditions hold. Shared by every animator that uses it.
#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;      // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold
    bool onClipEnd = false; // also requires the current clip to have played through once
    float duration = 0.15f; // cross-fade, seconds
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter; // multiplies `speed` when set (a float parameter)
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // tried in order; the first that holds is taken
    std::string defaultState;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

} // namespace engine
