#pragma once

#include "engine/anim/Animator.h"
#include "games/common/PlayerController.h"

namespace kb::arena {

// A character that walks the arena. Its model, with the animator, is a child of its object.
// The Game also names its PlayerMovementController and PlayerPhysicsController.
template <class Game>
class PlayerController : public common::PlayerController<Game> {
public:
    Ref<typename Game::PlayerMovementController> pMovement;
    Ref<typename Game::PlayerPhysicsController> pPhysics;
    Ref<Animator> anim;

    void StopWalking() { anim->SetBool("isWalking", false); }

    void GoToIdleAnim() {
        for (const char* flag : {"isWalking", "Win", "isDead"}) anim->SetBool(flag, false);
    }

    void PlayCheerAnim() {
        StopWalking();
        anim->SetBool("Win", true);
    }

    void PlayRandomLoseClip() { anim->SetBool("Lose", true); }

    // The Walking state asks for one every 0.3 s.
    virtual void PlayFootstep() {}

protected:
    void OnEnable() override {
        Object& slot = this->object();
        pMovement = slot.Get<typename Game::PlayerMovementController>();
        pPhysics = slot.Get<typename Game::PlayerPhysicsController>();
        anim = slot.GetInChildren<Animator>();
    }

    void OnStart() override { this->SetStatusTo(Game::PlayerStatus::Play); }
};

}  // namespace kb::arena
