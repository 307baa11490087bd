/*
 * Keeps a controller's parameters as numbers by name, and tests the conditions of transitions
 * against them. The constructor fixes the set of names and starts them at 0; Set changes only
 * those, and Get reads a missing one as 0.
 */
#include "engine/anim/AnimatorParameters.h"

#include <algorithm>

namespace kb {

AnimatorParameters::AnimatorParameters(const ControllerPtr& controller) {
    if (!controller) return;
    for (const Transition& transition : controller->transitions) {
        for (const Condition& condition : transition.when) values_[condition.parameter] = 0;
    }
}

void AnimatorParameters::Set(std::string_view name, float value) {
    if (const auto found = values_.find(name); found != values_.end()) found->second = value;
}

float AnimatorParameters::Get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

bool AnimatorParameters::Take(const std::vector<Condition>& conditions) {
    // All are tested before a trigger is cleared, so a trigger stays set while another condition
    // fails. An empty list holds, which leaves a transition to its exit time alone.
    if (!std::all_of(conditions.begin(), conditions.end(), [this](const Condition& c) { return Holds(c); })) {
        return false;
    }
    for (const Condition& condition : conditions) {
        if (condition.test == Condition::Test::Triggered) Set(condition.parameter, 0);
    }
    return true;
}

bool AnimatorParameters::Holds(const Condition& condition) const {
    const float value = Get(condition.parameter);
    switch (condition.test) {
        case Condition::Test::IsFalse: return value == 0;
        // Both bounds are strict: 0.5 is neither above nor below 0.5.
        case Condition::Test::Above: return value > condition.threshold;
        case Condition::Test::Below: return value < condition.threshold;
        case Condition::Test::IsTrue:
        case Condition::Test::Triggered: break;
    }
    return value != 0;
}

}  // namespace kb
