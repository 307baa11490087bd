/*
 * Keeps the rules of a match: it readies the tanks, counts the health icons still unmarked,
 * removes stray shells and closes the match when a winner is decided. A tank's own life count
 * lives in PlayerController, while Scores is a separate count per slot that moves later, when
 * PlayerPhysicsController's explosion routine calls SetScore. Slots are numbered from 1 in these
 * calls and from 0 in Players and Scores.
 */
#include "games/buttons/TankPixel/GameManager.h"

#include "core/GameSettings.h"
#include "engine/render/Camera.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/LevelGenerator.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/PlayerPhysicsController.h"
#include "games/buttons/TankPixel/SoundController.h"

namespace kb::TankPixel {

void GameManager::OnStart() {
    buttons::GameManager<Game>::OnStart();
    LevelGen = scene().Find<LevelGenerator>();
    if (const Ref<Camera> main = scene().Find<Camera>()) camera = main->object();
    SoundController::Instance()->PlayOnce(Clips::over, 0.2f);
    DeactivatePlayers();
    PlayerCount = GameSettings::Instance()->chosenPlayerCount;
    // PlayerCount must be set first, because it decides how many entries Scores gets.
    setStarterScores();
}

void GameManager::SetStatusTo(GameStatus status) {
    buttons::GameManager<Game>::SetStatusTo(status);
    if (status != GameStatus::Play) DestroyAllBullets();
}

void GameManager::ActivatePlayers(int nrPlayer) {
    buttons::GameManager<Game>::ActivatePlayers(nrPlayer);
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        if (!IsEliminated(player)) player->FingerRoutine();
    }
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->Respawn();
    player.SetLives(3);
}

void GameManager::ResetStats() {
    buttons::GameManager<Game>::ResetStats();
    EliminatedPlayerCount = 0;
    setStarterScores();
}

void GameManager::setStarterScores() {
    Scores.assign(PlayerCount, endScore);
    onScoreChanged.Raise(Scores);
}

void GameManager::SetScore(int playerWhoExploeded) {
    const int entry = playerWhoExploeded - 1;
    // A slot out of range or with its icons used up is ignored. From 3, three calls mark icons 2,
    // 1 and 0, and a fourth changes nothing.
    if (entry < 0 || entry >= std::ssize(Scores) || Scores[entry] <= 0) return;
    IconsOf(playerWhoExploeded).MarkLost(--Scores[entry]);
    onScoreChanged.Raise(Scores);
}

void GameManager::ActivatePlayerByNr(int playerNr) {
    if (playerNr < 1 || playerNr > kSeatCount) return;
    const Ref<PlayerController> player = Players[playerNr - 1];
    player->object().SetActive(true);
    player->pPhysics->Respawn();
}

void GameManager::DestroyAllBullets() {
    for (const Ref<Bullet>& bullet : scene().FindAll<Bullet>()) bullet->object().Destroy();
}

void GameManager::OnEliminated(Ref<PlayerController> /*player*/) {
    ++EliminatedPlayerCount;
}

void GameManager::OnDecided(Ref<PlayerController> winner) {
    // Leaving Play clears the shells before listeners hear of the winner.
    SetStatusTo(GameStatus::End);
    SoundController::Instance()->PlayOnce(Clips::over);
    onGameOver.Raise(winner);
    ResetStats();
}

}  // namespace kb::TankPixel
