/*
 * Looks up states and parameters by name and checks that the names used in a machine's data exist.
 * Both lookups are linear and return the first exact match or -1, which Animator relies on when it
 * turns names into indices.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/assets/LoadContext.h"

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Validate(LoadContext& context) const {
    // Reports a bad name under the member that holds it, such as "from" or "to".
    auto state = [&](const std::string& name, const char* member) {
        LoadContext::Scope at(context, member);
        if (FindState(name) < 0) context.Error("no state named '" + name + "'");
    };
    for (size_t i = 0; i < states.size(); ++i) {
        LoadContext::Scope in(context, "states");
        LoadContext::Scope at(context, i);
        // The lookup finds the first of two equal names, so the later one is reported: a name at 0
        // and 2 gives 0 for index 2.
        if (FindState(states[i].name) != static_cast<int>(i)) context.Error("two states named '" + states[i].name + "'");
        if (!states[i].speedParameter.empty() && FindParameter(states[i].speedParameter) < 0)
            context.Error("no parameter named '" + states[i].speedParameter + "'");
    }
    if (!defaultState.empty()) state(defaultState, "defaultState");
    for (size_t i = 0; i < transitions.size(); ++i) {
        LoadContext::Scope in(context, "transitions");
        LoadContext::Scope at(context, i);
        const AnimatorTransition& t = transitions[i];
        // An empty `from` means any state and passes, whereas `to` is looked up even when empty.
        if (!t.from.empty()) state(t.from, "from");
        state(t.to, "to");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            LoadContext::Scope inConditions(context, "conditions");
            LoadContext::Scope atCondition(context, c);
            if (FindParameter(t.conditions[c].parameter) < 0)
                context.Error("no parameter named '" + t.conditions[c].parameter + "'");
        }
    }
}

} // namespace engine
