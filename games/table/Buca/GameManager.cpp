/*
 * Runs the match from turn to turn. The stop event flashes the puck and, after `turnWait`, passes
 * the turn if that puck still holds it; a sunk puck gets here through `PlayerController::NextTurn`
 * instead. Passing the turn picks the next slot, frees the current player's body, stops the pucks
 * and flies the camera to that player's level. Each player's `currentLevel` indexes `levels`,
 * which settles both where a puck is put back and when the match is over.
 */
#include "games/table/Buca/GameManager.h"

#include "core/GameSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/PlayerController.h"
#include "games/table/Buca/PlayerPhysicsController.h"

namespace kb::Buca {

void GameManager::OnStart() {
    cam = Camera::Main();
    table::TurnGameManager<Game>::OnStart();
    SetTurn(0);
}

void GameManager::OnEnable() {
    Listen(PlayerPhysicsController::onPlayerStoppedAfterShooting, &GameManager::PlayerStopped);
}

void GameManager::ResetStats() {
    EliminatedPlayers.clear();
    TotalPlayerCount = GameSettings::Instance()->chosenPlayerCount;
    for (int i = 0; i < TotalPlayerCount; ++i) {
        PlayerController& player = *Players.at(i);
        player.NotMyTurn();
        player.ToggleTurnInidcator(false);
        player.SetStatusTo(PlayerStatus::Waiting);
        player.didTookShot = false;
    }
    movement->Deselect();
}

void GameManager::ActivatePlayers(int nrPlayer) {
    // Has to come before the count is set, since `ResetStats` overwrites `TotalPlayerCount` with
    // the number chosen in the settings.
    ResetStats();
    TotalPlayerCount = nrPlayer;
    for (int i = 0; i < nrPlayer; ++i) {
        PlayerController& player = *Players.at(i);
        player.object().SetActive(true);
        player.currentLevel = 0;
        player.pPhysics->ResetPlayer();
        player.transform().SetLocalScale(0);
        tween::Scale(player.transform(), 1.0f, 0.25f);
        player.buttons->SetActive(true);
        player.SetStatusTo(PlayerStatus::Waiting);
    }
}

void GameManager::NextTurn() {
    currentIndex = currentPlayer->index;
    nextIndex = SlotAfter(currentIndex);
    SetTurn(nextIndex);
    StartRoutine(iskinematicFalse(currentPlayer));
    onNextTurn.Raise(currentPlayer);
    StopAllPlayers();
    ToCurrentPlayersLevel(currentPlayer);
}

Routine GameManager::iskinematicFalse(Ref<PlayerController> player) {
    co_await Seconds(0.1f);
    player->pPhysics->body->isKinematic = false;
}

void GameManager::ToCurrentPlayersLevel(Ref<PlayerController> current) {
    Level& level = *levels.at(current->currentLevel);
    level.ToggleFinishWall(false);
    level.ToggleFinishWall(true);
    BringCameraToCurrentPlayer(current);
}

// The menu button lies on the canvas, so it keeps its place on the screen without following the camera.
void GameManager::BringCameraToCurrentPlayer(Ref<PlayerController> current) {
    const Level& level = *levels.at(current->currentLevel);
    tween::Move(cam->transform(), level.camPos->Position(), cameraFlightTime);
}

void GameManager::MoveThePlayerToNextLevel(Ref<PlayerController> player) {
    PlayerPhysicsController& physics = *player->pPhysics;
    // Tested before `levels.at`, which throws past the end: with 9 levels the last index is 8, so
    // a `currentLevel` of 9 ends the match here.
    if (player->currentLevel >= std::ssize(levels) || physics.isInFinalHole) return EndMatch(player);

    // Kinematic, so that physics does not work against the tweens below.
    physics.body->isKinematic = true;
    Transform& puck = player->transform();
    tween::Rotate(puck, ToEuler(physics.startRot), 0.1f);
    tween::Move(puck, levels.at(player->currentLevel)->FindSpawnPos(player->index), 0.1f)
        .OnComplete(physics, [&puck, &physics] {
            // A puck that comes out of a hole was shrunk to 0 there, so it grows back once it has
            // arrived.
            tween::Scale(puck, 1.0f, 0.25f);
            physics.body->SetVelocity(kZero);
        });
}

void GameManager::StopAllPlayers() {
    for (const Ref<PlayerController>& player : Players) player->pPhysics->body->SetVelocity(kZero);
}

void GameManager::SetCurrent(Ref<PlayerController> player) {
    movement->selected = player;
}

void GameManager::PlayerStopped(Ref<PlayerController> stoppedPlayer) {
    StartRoutine(WaitABitBeforeNextTurn(stoppedPlayer));
}

Routine GameManager::WaitABitBeforeNextTurn(Ref<PlayerController> stoppedPlayer) {
    stoppedPlayer->FlashPlayer();
    co_await Seconds(turnWait);
    // A hole may have passed the turn during the wait, and passing it twice would skip a player. A
    // puck that has finished the course does not pass it either.
    if (currentPlayer == stoppedPlayer && stoppedPlayer->currentLevel < std::ssize(levels) &&
        !stoppedPlayer->pPhysics->isInFinalHole) {
        NextTurn();
    }
}

void GameManager::DeactivatePlayers() {
    DeactivateAndShrinkPlayers();
}

}  // namespace kb::Buca
