#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace kb::arena {

// Sets one of the animator's flags whenever the event is raised.
template <class... Args>
Subscription RaiseFlagOn(Event<Args...>& event, Animator& animator, const char* flag) {
    return event.Subscribe([animator = Ref(animator), flag](Args...) { animator->SetBool(flag, true); });
}

// A character's body: its start pose, its respawn and its foot dust. Each game adds what its contacts do.
template <class Game>
class PlayerPhysicsController : public Component {
public:
    Event<bool, Ref<Object>> onPlayerRunning;  // With the animator's object.

    Ref<Object> FootDustPFX;
    Ref<RigidBody> body;
    Ref<typename Game::PlayerController> playerController;
    Vec3 spawnPosition;
    Quat spawnRotation;

    virtual void RespawnWithoutWait() {
        GrowAtStartPose();
        playerController->SetStatusTo(Game::PlayerStatus::Play);
        Game::GameManager::Instance()->SetStatusWhenDue(Game::GameStatus::Play);
    }

    // What the animator listens to while the character idles or walks: the game's hit event, which sets "isDead".
    virtual void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) = 0;

    // At every update of the Dead state.
    virtual void WhileDying(float /*normalizedTime*/) {}

protected:
    void OnWake() override {
        body = object().template Get<RigidBody>();
        playerController = object().template Get<typename Game::PlayerController>();
    }

    void OnEnable() override { Listen(onPlayerRunning, &PlayerPhysicsController::PlayerRunning); }

    void OnStart() override {
        spawnPosition = transform().Position();
        spawnRotation = transform().Rotation();
    }

    // The tweens read their start values after the pose has been set, so the character grows where it starts.
    void GrowAtStartPose() {
        tween::Scale(transform(), 0.0f, 0);
        tween::MoveY(transform(), spawnPosition.y, 1);
        tween::Scale(transform(), 1.0f, 0.2f);
        transform().SetPosition(spawnPosition);
        transform().SetRotation(spawnRotation);
    }

    virtual void FootDustRoutine(bool isRunning) { FootDustPFX->SetActive(isRunning); }

private:
    void PlayerRunning(bool isRunning, Ref<Object>) { FootDustRoutine(isRunning); }
};

}  // namespace kb::arena
