#pragma once

#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/family/AnimationStates.h"

namespace kb::RozavEdova {

// On the throwing state: from 70 % of its clip on, lets go of the throw and of the carrying pose.
class Throw : public StateBehaviour {
public:
    Ref<PlayerController> controller;

    void OnStateEnter(Animator& animator, const StateInfo&) override {
        controller = arena::ControllerOf<Game>(animator);
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        if (state.normalizedTime < 0.7f) return;
        animator.SetBool("isThrowing", false);
        animator.SetBool("isWalking", false);
        controller->DeActivateRigAndSetlayerOff(controller->rigLayerCarry);
    }
};

}  // namespace kb::RozavEdova
