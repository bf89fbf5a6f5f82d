// The data of an animation state machine: parameters, states (each playing one clip) and
// transitions taken when their conditions hold. Shared by every animator that uses it. Content
// writes one as a data asset whose states name their clips by resource path:
//
//   { "type": "AnimatorController", "defaultState": "Idle",
//     "parameters": [ { "name": "Climb", "type": "Trigger" } ],
//     "states": [ { "name": "Idle", "clip": "Animations/Character/Idle" } ],
//     "transitions": [ { "to": "Climb", "conditions": [ { "parameter": "Climb", "mode": "If" } ] } ] }
#pragma once

#include "engine/anim/AnimationClip.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

inline auto EnumNames(AnimatorParameterType) {
    using E = AnimatorParameterType;
    return std::array<std::pair<const char*, E>, 4>{
        {{"Float", E::Float}, {"Int", E::Int}, {"Bool", E::Bool}, {"Trigger", E::Trigger}}};
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;

    static void Describe(FieldList& f) {
        f.field("name", &AnimatorParameter::name)
            .field("type", &AnimatorParameter::type)
            .field("defaultValue", &AnimatorParameter::defaultValue);
    }
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

inline auto EnumNames(ConditionMode) {
    using E = ConditionMode;
    return std::array<std::pair<const char*, E>, 6>{{{"If", E::If},
                                                     {"IfNot", E::IfNot},
                                                     {"Equals", E::Equals},
                                                     {"NotEqual", E::NotEqual},
                                                     {"Greater", E::Greater},
                                                     {"Less", E::Less}}};
}

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;

    static void Describe(FieldList& f) {
        f.field("parameter", &AnimatorCondition::parameter)
            .field("mode", &AnimatorCondition::mode)
            .field("threshold", &AnimatorCondition::threshold);
    }
};

struct AnimatorTransition {
    std::string from;      // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold
    bool onClipEnd = false; // also requires the current clip to have played through once
    float duration = 0.15f; // cross-fade, seconds

    static void Describe(FieldList& f) {
        f.field("from", &AnimatorTransition::from)
            .field("to", &AnimatorTransition::to)
            .field("conditions", &AnimatorTransition::conditions)
            .field("onClipEnd", &AnimatorTransition::onClipEnd)
            .field("duration", &AnimatorTransition::duration).Range(0, 60);
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter; // multiplies `speed` when set (a float parameter)

    static void Describe(FieldList& f) {
        f.field("name", &AnimatorState::name)
            .field("clip", &AnimatorState::clip)
            .field("speed", &AnimatorState::speed).Range(0, 100)
            .field("speedParameter", &AnimatorState::speedParameter);
    }
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // tried in order; the first that holds is taken
    std::string defaultState;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    // Every name a state or transition uses is a state or parameter of this machine.
    void Validate(LoadContext& context) const override;

    static void Describe(FieldList& f) {
        f.field("parameters", &AnimatorController::parameters)
            .field("states", &AnimatorController::states)
            .field("transitions", &AnimatorController::transitions)
            .field("defaultState", &AnimatorController::defaultState);
    }
};

ENGINE_SERIALIZABLE(AnimatorController);

} // namespace engine
