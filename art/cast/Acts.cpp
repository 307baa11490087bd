/*
 * Turns a list of acts, lowest priority first, into states and transitions. An act is entered when
 * its own flag is set and no later act's is; the first needs only that all the others are clear.
 */
#include "art/cast/Acts.h"

namespace kb::art {
namespace {

Transition TransitionTo(const std::vector<Act>& acts, size_t target) {
    Transition transition{.to = acts[target].state};
    if (target > 0) transition.when.push_back(If(acts[target].flag));
    for (size_t i = 0; i < acts.size(); ++i) {
        if (i > target) transition.when.push_back(Unless(acts[i].flag));
        // A later act that plays once is left out, so clearing its flag does not cut it short;
        // only its exit transition or a still later act ends it.
        if (i < target || (i > target && !acts[i].playsOnce)) transition.from.push_back(acts[i].state);
    }
    return transition;
}

}  // namespace

ControllerPtr MakeController(const std::vector<Act>& acts) {
    auto controller = std::make_shared<AnimatorController>();
    for (size_t i = 0; i < acts.size(); ++i) {
        controller->states.push_back({acts[i].state, acts[i].clip, acts[i].speed, acts[i].behaviours});
        Transition transition = TransitionTo(acts, i);
        if (!transition.from.empty()) controller->transitions.push_back(std::move(transition));
    }
    for (const Act& act : acts) {
        if (act.playsOnce) controller->transitions.push_back({.from = {act.state}, .to = acts[0].state, .exitTime = 1});
    }
    return controller;
}

}  // namespace kb::art
