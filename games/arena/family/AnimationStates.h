#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"

// The behaviours on a character's animator. The state Lose has none.
namespace kb::arena {

template <class Game>
typename Game::PlayerController& ControllerOf(const Animator& animator) {
    return *animator.object().Parent()->template Get<typename Game::PlayerController>();
}

// A state in which a hit reaches the animator.
template <class Game>
class OnItsFeet : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        ControllerOf<Game>(animator).pPhysics->ListenForHits(animator, hits_);
    }

    void OnStateExit(Animator&, const StateInfo&) override { hits_.clear(); }

private:
    std::vector<Subscription> hits_;
};

template <class Game>
class Idle : public OnItsFeet<Game> {
public:
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        if (ControllerOf<Game>(animator).pMovement->IsMoving()) animator.SetBool("isWalking", true);
    }
};

template <class Game>
class Walking : public OnItsFeet<Game> {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        OnItsFeet<Game>::OnStateEnter(animator, state);
        ControllerOf<Game>(animator).pPhysics->onPlayerRunning.Raise(true, animator.object());
    }

    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        auto& controller = ControllerOf<Game>(animator);
        if (!controller.pMovement->IsMoving()) animator.SetBool("isWalking", false);
        stepTimeCounter += time::Delta();
        if (stepTimeCounter < stepTimeConstant) return;
        controller.PlayFootstep();
        stepTimeCounter = 0;
    }

    void OnStateExit(Animator& animator, const StateInfo& state) override {
        OnItsFeet<Game>::OnStateExit(animator, state);
        ControllerOf<Game>(animator).pPhysics->onPlayerRunning.Raise(false, animator.object());
    }

private:
    static constexpr float stepTimeConstant = 0.3f;
    float stepTimeCounter = 0;
};

// For a game's own state that "isGettingHit" asks for: lets go of it near the end of its clip.
class GettingHit : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        if (state.normalizedTime < 0.9f) return;
        animator.SetBool("isGettingHit", false);
        animator.SetBool("isWalking", false);
    }
};

template <class Game>
class Dead : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        ControllerOf<Game>(animator).pPhysics->WhileDying(state.normalizedTime);
    }
};

// While it cheers, a character turns round to the camera, so that the winner is seen from the front however it stood.
class FacesTheCamera : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        Transform& model = animator.transform();
        const Vec3 towards = Flat(camera->transform().Position() - model.Position());
        const Quat facing = LookRotation(towards, kUp, model.Rotation());
        model.SetRotation(Slerp(model.Rotation(), facing, Clamp01(kTurnRate * time::Delta())));
    }

    void OnStateExit(Animator& animator, const StateInfo&) override {
        animator.transform().SetLocalRotation(kNoRotation);
    }

private:
    static constexpr float kTurnRate = 6;  // Of the way round in a second.
};

}  // namespace kb::arena
