/*
 * Turns collisions into lost pips and, when they run out, into death and elimination. A monster's
 * touch starts DamageRoutine, which may start DeathRoutine, and that raises onGhostHit for the
 * smoke and the animator's flag. gotDamage spaces the hits out, while oldu and isDying keep a
 * death from starting twice. The number of deaths lies in the store under one key for all
 * characters, which is how the last one standing is recognised. RespawnWithoutWait makes the
 * character ready for another life.
 */
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"

#include "core/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Store.h"
#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/Monster.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/SoundController.h"

namespace kb::ZuduvIriru {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

}  // namespace

void PlayerPhysicsController::OnEnable() {
    arena::PlayerPhysicsController<Game>::OnEnable();
    Listen(onGhostHit, [this] { StartRoutine(DeathEffect()); });
}

void PlayerPhysicsController::OnStart() {
    arena::PlayerPhysicsController<Game>::OnStart();
    // The key is shared, so each character's start clears the tally for everybody.
    store::SetInt(kDeathsKey, 0);
}

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onGhostHit, animator, "isDead"));
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    if (const Ref<Monster> monster = collision.object->Get<Monster>()) {
        const Vec3 at = monster->transform().Position();
        // Looks at the monster at the character's own height, so it turns without tilting.
        transform().LookAt({at.x, transform().Position().y, at.z});
        StartRoutine(DamageRoutine(collision.Point()));
    } else if (collision.object->Has<Obstacle>()) {
        playerController->StopWalking();
        playerController->pMovement->ReverseMovement(collision.Point());
    }
}

Routine PlayerPhysicsController::DamageRoutine(Vec3 hitPoint) {
    zombieHitPFX->transform().SetPosition(hitPoint);
    zombieHitPFX->Play();
    playerController->anim->SetBool("isGettingHit", true);
    playerController->StartRoutine(playerController->DamageFlash());
    co_await Seconds(0.1f);

    zombieHitPFX->Stop();
    // Checked after the sparks and the flash, so a touch during the lock still shows but costs
    // nothing. Of two touches within the same 0.1 s, the first to resume takes the pip and the
    // second leaves here.
    if (gotDamage) co_return;
    gotDamage = true;
    PlayerController& player = *playerController;
    --player.HitCount;
    // From 3 pips, the first hit leaves 2, the next 1. The default covers 0 and also the
    // survivor's counts below it.
    switch (player.HitCount) {
        case 2: Sounds().PlayOnce(Clips::zombieSlap3, 0.2f); break;
        case 1: Sounds().PlayOnce(Clips::zombieSlap2, 0.5f); break;
        default: Sounds().PlayOnce(Clips::zombieSlap1, 0.5f); break;
    }

    // The count and its rise come in the same frame, so only the first of those whose pips run out together die.
    const int chosen = GameSettings::Instance()->chosenPlayerCount;
    // With 4 chosen and 2 dead, 4 is not 3 and this character may die. With 3 dead, 4 equals 4 and
    // it plays on.
    if (player.HitCount <= 0 && chosen != store::GetInt(kDeathsKey) + 1 && !oldu) {
        oldu = true;
        log::Info("ss {}", chosen);
        StartRoutine(DeathRoutine());
    }

    // The lowered count is also the index of the pip to take: 3 becomes 2, the last of three. The
    // lock then lasts 0.25 + 0.3 s, or 0.3 s when there is no pip to take.
    if (healthBarsParent && player.HitCount >= 0) {
        TakePip(player.HitCount);
        co_await Seconds(0.25f);
        if (const Ref<Object> pip = Pip(player.HitCount)) pip->SetActive(false);
        co_await Seconds(0.3f);
    } else {
        co_await Seconds(0.3f);
    }
    gotDamage = false;
}

// It swells, then shrinks away in a puff.
void PlayerPhysicsController::TakePip(int index) {
    const Ref<Object> pip = Pip(index);
    if (!pip) return;
    tween::PunchScale(*pip, 0.25f, {.strength = Vec3(1.5f), .vibrato = 10, .elasticity = 1}).OnComplete(*this, [this] {
        // Looked up again when the swelling ends. If ResetValues has meanwhile put the count back
        // to 3, there is no pip at index 3 and nothing shrinks.
        const Ref<Object> vanishing = Pip(playerController->HitCount);
        if (!vanishing) return;
        tween::Scale(*vanishing, 0.0f, 0.1f);
        dustPFX->transform().SetPosition(vanishing->Position());
        dustPFX->Play();
    });
}

Ref<Object> PlayerPhysicsController::Pip(int index) const {
    // The survivor's count can be negative, and a full count is one past the last pip. Both give
    // an empty reference.
    if (!healthBarsParent || index < 0 || index >= healthBarsParent->ChildCount()) return {};
    return healthBarsParent->Child(index);
}

Routine PlayerPhysicsController::DeathRoutine() {
    // Must stay ahead of the first wait: another character's DamageRoutine in the same frame reads
    // this number to decide whether it is the last.
    store::SetInt(kDeathsKey, store::GetInt(kDeathsKey) + 1);
    if (isDying) co_return;
    isDying = true;
    if (healthBarsParent) healthBarsParent->SetActive(false);
    co_await Seconds(0.2f);

    // Counted from the start of the routine, the status changes at 0.2 s, the smoke follows at
    // 0.45, the shrink begins at 0.5 and the elimination comes at 0.8, with the shrink still under
    // way.
    playerController->SetStatusTo(PlayerStatus::Die);
    onGhostHit.Raise();
    co_await Seconds(0.3f);

    t = tween::Scale(transform(), 0.0f, 1);
    co_await Seconds(0.3f);

    GameManager::Instance()->EliminateThePlayer(playerController);
    oldu = false;
}

Routine PlayerPhysicsController::DeathEffect() {
    co_await Seconds(0.25f);
    // The smoke's object is switched off until now, so it is activated before it plays.
    deathPFX->object().SetActive(true);
    deathPFX->Play();
}

void PlayerPhysicsController::WhileDying(float normalizedTime) {
    body->isKinematic = true;
    // A second way to elimination besides the end of DeathRoutine, driven by the progress of the
    // dying animation.
    if (normalizedTime >= 0.95f) EliminateThisPlayer();
}

void PlayerPhysicsController::EliminateThisPlayer() {
    GameManager& manager = *GameManager::Instance();
    if (manager.AreAllPlayerEliminated()) return;
    manager.EliminateThePlayer(playerController);
}

void PlayerPhysicsController::RespawnWithoutWait() {
    isDying = false;
    gotDamage = false;
    // Down to nothing at once, so that the 0.2 s growth below starts from 0.
    tween::Scale(transform(), 0.0f, 0);
    if (healthBarsParent) healthBarsParent->SetActive(true);
    tween::MoveY(transform(), spawnPosition.y, 1);
    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(spawnPosition);
    transform().SetRotation(spawnRotation);
    if (healthBarsParent) {
        // TakePip has shrunk the lost pips and DamageRoutine has switched them off, so both scale
        // and activity are restored.
        for (const Ref<Object>& pip : healthBarsParent->Children()) {
            pip->SetLocalScale(1);
            pip->SetActive(true);
        }
    }
    playerController->ResetValues();
    playerController->SetStatusTo(PlayerStatus::Play);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::FootDustRoutine(bool isRunning) {
    // Kept for SwitchDustOff, which reads it after its wait. A character that stops and sets off
    // again 0.2 s later is running when the 0.3 s are up, and its dust stays on.
    isRunning_ = isRunning;
    if (isRunning) return FootDustPFX->SetActive(true);
    PlayParticles(*FootDustPFX, false);
    StartRoutine(SwitchDustOff());
}

// Unless the character has set off again meanwhile.
Routine PlayerPhysicsController::SwitchDustOff() {
    co_await Seconds(0.3f);
    if (!isRunning_) FootDustPFX->SetActive(false);
}

}  // namespace kb::ZuduvIriru
