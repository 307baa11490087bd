/*
 * Turns trigger contacts into the game's effects: OnTriggerEnter paints a touched tile, hands a
 * pickup to PlayerUpgradeController, or passes a rival's rock on to the stun. A rock hit runs
 * through TakeRockHit and GetHitAndStun into StunRoutine, which freezes the body until its waits
 * are over. Respawning and winning are separate entries that set the status of the player and of
 * the match.
 */
#include "games/arena/VezazAde/PlayerPhysicsController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/Rock.h"
#include "games/arena/VezazAde/SoundController.h"
#include "games/arena/VezazAde/Tile.h"

namespace kb::VezazAde {

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onRockHit, animator, "isDead"));
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (const Ref<Tile> tile = touched.Get<Tile>()) tile->Paint(*playerController);
    // Rocks start close round their thrower, so its own must not count: Owner is compared with
    // this transform.
    if (const Ref<Rock> rock = touched.Get<Rock>(); rock && rock->Owner != Ref<Transform>(transform())) {
        TakeRockHit(touched, other);
    }
    PlayerUpgradeController& upgrade = *playerController->pUpgrade;
    if (touched.Has<OctoFireUpgrade>()) {
        Shrink(touched);
        upgrade.StartRoutine(upgrade.OctoFireRoutine());
    }
    if (touched.Has<AddUpgrade>()) {
        upgrade.StartRoutine(upgrade.TileAddRoutine());
        Shrink(touched);
        playerController->RePaintTiles();
    }
}

void PlayerPhysicsController::TakeRockHit(Object& rock, const Collider& collider) {
    const Vec3 point = collider.ClosestPoint(transform().Position());
    poofFX->transform().SetPosition(point);
    poofFX->Play();
    SoundController::Instance()->PlayOnce(Clips::gasExplode, 0.25f);
    GetHitAndStun(point);
    rock.Destroy();
}

// Gone after its shrink; meanwhile another player can still take it.
void PlayerPhysicsController::Shrink(Object& pickup) {
    tween::Scale(pickup, 0.0f, 0.1f).OnComplete(pickup, [&pickup] { pickup.Destroy(); });
}

void PlayerPhysicsController::GetHitAndStun(Vec3 contact) {
    // PlaySleep leaves a source that is already playing alone, so a second hit during the stun
    // does not restart the sound.
    SoundController::Instance()->PlaySleep(*playerController->sleepSource, Clips::snowHit, 0.85f);
    playerController->SetStatusTo(PlayerStatus::Stun);
    const Vec3 here = transform().Position();
    // One unit from the player toward the contact: from (0, 0, 0) with a hit at (0, 0, 3), the
    // star shows at (0, 0, 1).
    crashFX->transform().SetPosition(here + Normalized(contact - here));
    crashFX->Play();
    StartRoutine(StunRoutine());
}

// A second hit meanwhile lays the player down again, but the first stun's end lets it up.
Routine PlayerPhysicsController::StunRoutine() {
    body->isKinematic = true;
    playerController->StopWalking();
    playerController->StartSleepDownAnim();
    stunFX->Play();
    // With the default of 5 s, the stars show for 2.5 s and the player lies without them for
    // another 2.5 s.
    co_await Seconds(stunTime * 0.5f);
    stunFX->Stop();
    co_await Seconds(stunTime * 0.5f);
    playerController->StopSleepDownAnim();
    playerController->SetStatusTo(PlayerStatus::Play);
    body->isKinematic = false;
    SoundController::Instance()->StopSleepSound(*playerController->sleepSource);
}

Routine PlayerPhysicsController::RespawnRoutine() {
    co_await Seconds(2);
    // The shrink takes 0.1 s of the 0.5 s wait, so the body is at scale zero before the animator
    // and the height change.
    tween::Scale(transform(), 0.0f, 0.1f);
    co_await Seconds(0.5f);
    playerController->anim->SetBool("isDead", false);
    tween::MoveY(transform(), spawnPosition.y, 1);
    co_await Seconds(1);
    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(spawnPosition);
    transform().SetRotation(spawnRotation);
    playerController->SetStatusTo(PlayerStatus::Play);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::Win() {
    playerController->SetStatusTo(PlayerStatus::Win);
    GameManager::Instance()->SetStatusTo(GameStatus::End);
}

}  // namespace kb::VezazAde
