/*
 * Switches players on for a match, takes them out as they are eliminated and declares the last one
 * the winner. An elimination is recorded at once, but the slot is switched off and the winner
 * sought a frame later, in a routine of the manager itself.
 */
#include "games/arena/ZuduvIriru/GameManager.h"

#include "engine/base/Log.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"
#include "games/arena/ZuduvIriru/SoundController.h"

namespace kb::ZuduvIriru {

void GameManager::OnStart() {
    arena::GameManager<Game>::OnStart();
    TotalPlayerCount = kSeatCount;
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        player->object().SetActive(false);
        if (player->pPhysics->healthBarsParent) player->pPhysics->healthBarsParent->SetActive(false);
    }
}

void GameManager::ActivatePlayers(int nrPlayer) {
    ResetStats();
    // A DisableOnEliminate still waiting from the last match would otherwise switch off a slot
    // that is activated below.
    StopAllRoutines();
    TotalPlayerCount = nrPlayer;
    for (const Ref<PlayerController>& player : PlayersInPlay()) ActivatePlayer(*player);
}

void GameManager::ActivatePlayer(PlayerController& player) {
    player.pPhysics->body->isKinematic = false;
    player.object().SetActive(true);
    player.pPhysics->RespawnWithoutWait();
    player.SetStatusTo(PlayerStatus::Play);
    player.buttonsDead->SetActive(false);
    player.pMovement->Joystick->object().SetActive(true);
}

void GameManager::EliminateThePlayer(Ref<PlayerController> player) {
    if (!MayEliminate(player)) return;
    player->SetStatusTo(PlayerStatus::Eliminated);
    EliminatedPlayers.push_back(player);
    onPlayerEliminated.Raise(player);
    StartRoutine(DisableOnEliminate(player->object()));
    player->HitCount = player->HitCountConstant;
    player->buttonsDead->SetActive(true);
    player->pMovement->Joystick->object().SetActive(false);
}

Routine GameManager::DisableOnEliminate(Ref<Object> slot) {
    // Players eliminated in the same frame are all on the list by the time the first of these
    // routines counts them.
    co_await Frames(1);
    slot->SetActive(false);
    SoundController::Instance()->PlayOnce(Clips::eliminated, 1);
    if (!AreAllPlayerEliminated()) co_return;
    const Ref<PlayerController> winner = LastStanding();
    if (!DecideFor(winner)) co_return;
    // Both statuses are set before onGameOver is raised, so its listeners already find the game
    // ended and the winner in Win.
    SetStatusTo(GameStatus::End);
    winner->SetStatusTo(PlayerStatus::Win);
    if (winner->pPhysics->healthBarsParent) winner->pPhysics->healthBarsParent->SetActive(false);
    log::Info("GAMEOVER");
    onGameOver.Raise(winner);
}

}  // namespace kb::ZuduvIriru
