#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace kb::art {

// A state of an animator, and the bool parameter that asks for it.
struct Act {
    std::string state;
    ClipPtr clip;
    std::string flag;
    std::vector<BehaviourFactory> behaviours;
    // Plays its clip through and then goes back to the first act, whatever has become of its flag.
    bool playsOnce = false;
    float speed = 1;
};

// A controller that plays the last act whose flag is set, and the first, which needs no flag, when none is:
//
//     MakeController({
//         {"Idle", clips::Idle(), "", {Behaviour<Idle>()}},
//         {"Walking", clips::Run(), "isWalking", {Behaviour<Walking>()}},
//         {.state = "Punch", .clip = clips::Punch(), .flag = "punch", .playsOnce = true},
//         {"Dead", clips::KnockedOver(), "isDead", {Behaviour<Dead>()}},
//         {"Win", clips::Win(), "Win"},
//     });
ControllerPtr MakeController(const std::vector<Act>& acts);

}  // namespace kb::art
