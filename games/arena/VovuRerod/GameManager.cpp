/*
 * Takes a match from its start to the last survivor. ActivatePlayer gives a player its body,
 * joystick and lives back, and EliminateThePlayer takes the joystick away, then leaves the
 * shrinking and the check for a winner to DisableOnEliminate. Declaring a winner leaves the match
 * status alone, so BallAsil is what stops the winner's throwing.
 */
#include "games/arena/VovuRerod/GameManager.h"

#include "engine/physics/Collider.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SoundController.h"

namespace kb::VovuRerod {

void GameManager::OnStart() {
    ResetStats(kSeatCount);
    SetPostProcessSettings();
    SetStatusTo(GameStatus::Play);
    TotalPlayerCount = kSeatCount;
}

void GameManager::SetStatusTo(GameStatus status) {
    if (status == GameStatus::Pause) onGamePaused.Raise();
    arena::GameManager<Game>::SetStatusTo(status);
}

// The count plays no part: every match starts with nobody out.
void GameManager::ResetStats(int /*nrPlayer*/) {
    arena::GameManager<Game>::ResetStats();
}

void GameManager::ActivatePlayer(PlayerController& player) {
    PlayerPhysicsController& physics = *player.pPhysics;
    physics.body->isKinematic = false;
    player.object().SetActive(true);
    player.pMovement->Joystick->object().SetActive(true);
    // Sets the hit count back to 3, which the lives bar below matches by showing all its hearts.
    physics.RespawnWithoutWait();
    player.DeActivateRigAndSetlayerOff();
    player.SetStatusTo(PlayerStatus::Play);
    player.OpenLivesCountBars();
    physics.BallAsil = false;
    physics.fireCharchter->SetActive(false);
    player.buttonsDead->SetActive(false);
}

void GameManager::EliminateThePlayer(Ref<PlayerController> player) {
    if (!MayEliminate(player)) return;
    player->SetStatusTo(PlayerStatus::Eliminated);
    EliminatedPlayers.push_back(player);
    player->pMovement->Joystick->object().SetActive(false);
    onPlayerEliminated.Raise(player);
    player->buttonsDead->SetActive(true);
    StartRoutine(DisableOnEliminate(player->object()));
}

// The wait is as long as the shrinking tween, so the slot vanishes from sight before it is
// switched off. The routine runs on the manager, not on the slot that it deactivates.
Routine GameManager::DisableOnEliminate(Ref<Object> slot) {
    tween::Scale(*slot, 0.0f, 0.25f);
    SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    co_await Seconds(0.25f);
    slot->SetActive(false);
    if (!AreAllPlayerEliminated()) co_return;
    const Ref<PlayerController> winner = LastStanding();
    if (!DecideFor(winner)) co_return;
    if (const Ref<BoxCollider> box = winner->object().Get<BoxCollider>()) box->SetEnabled(false);
    winner->pPhysics->BallAsil = true;
    winner->PlayWinClip();
    onGameOver.Raise(winner);
}

}  // namespace kb::VovuRerod
