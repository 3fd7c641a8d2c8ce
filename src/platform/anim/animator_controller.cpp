/*
 * Resolves state and trigger names by linear search and checks a controller for inconsistencies.
 * FindState returns the first match, and both the choice of start state and the duplicate check
 * build on that.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/scene/data_error.h"

namespace platform {

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::StartState() const {
    if (states.empty()) return std::nullopt;
    if (defaultState.empty()) return 0;
    // A default name that matches no state gives nullopt; it does not fall back to the first
    // state.
    return FindState(defaultState);
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

std::vector<AnimatorController::Problem> AnimatorController::FindProblems() const {
    std::vector<Problem> problems;
    auto stateMissing = [&](const std::string& name, const std::string& path) {
        if (!FindState(name)) problems.push_back({path, "no state named \"" + name + "\""});
    };
    if (!defaultState.empty()) stateMissing(defaultState, "/defaultState");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string path = JsonPathIndex("/states", i);
        if (states[i].name.empty()) problems.push_back({JsonPathKey(path, "name"), "a state needs a name"});
        // For names a, b, a the lookup at index 2 returns 0, so the later duplicate is reported
        // and the first is not.
        if (FindState(states[i].name) != i) problems.push_back({JsonPathKey(path, "name"), "state named twice"});
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimTransition& t = transitions[i];
        const std::string path = JsonPathIndex("/transitions", i);
        if (!t.from.empty()) stateMissing(t.from, JsonPathKey(path, "from"));
        // An empty from means any state and is not checked, but a target is always required.
        stateMissing(t.to, JsonPathKey(path, "to"));
        // The sides are equal in just the two bad cases: no trigger and not atEnd (true, true), or
        // a trigger together with atEnd (false, false).
        if (t.trigger.empty() == !t.atEnd)
            problems.push_back({path, "a transition waits for a trigger or for the clip's end, one of the two"});
        if (!t.trigger.empty() && !HasTrigger(t.trigger))
            problems.push_back({JsonPathKey(path, "trigger"), "no trigger named \"" + t.trigger + "\""});
    }
    return problems;
}

} // namespace platform
