#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::ZuduvIriru {

// Loses a pip at each touch of a monster, and dies when they are gone, unless everybody else has died already.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<> onGhostHit;  // When the player dies.

    bool gotDamage = false;  // A pip is being taken: touches meanwhile cost nothing.
    Ref<ParticleSystem> zombieHitPFX;
    Ref<ParticleSystem> deathPFX;
    Ref<ParticleSystem> dustPFX;   // Where a pip vanishes.
    Ref<Object> healthBarsParent;  // Its children are the pips, the first one first.
    bool isDying = false;
    bool oldu = false;  // A death has begun and not yet ended.
    Tween t;            // The last shrink.

    void RespawnWithoutWait() override;
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;
    void WhileDying(float normalizedTime) override;

    Routine DamageRoutine(Vec3 hitPoint);
    Routine DeathRoutine();
    void EliminateThisPlayer();

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void FootDustRoutine(bool isRunning) override;

private:
    Routine DeathEffect();
    Routine SwitchDustOff();
    Ref<Object> Pip(int index) const;
    void TakePip(int index);

    bool isRunning_ = false;
};

}  // namespace kb::ZuduvIriru
