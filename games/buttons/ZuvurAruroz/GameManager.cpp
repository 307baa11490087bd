/*
 * Keeps the lives of each slot and turns a loss into a marked icon, an event and, at zero, an
 * elimination. Callers count slots from 1 while Scores and Players count from 0, so the methods
 * that take a slot number check its range and subtract one. When a winner is decided, the status
 * goes to End and the lives are refilled for the next match.
 */
#include "games/buttons/ZuvurAruroz/GameManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"
#include "games/common/PostProcess.h"

namespace kb::ZuvurAruroz {

void GameManager::OnWake() {
    buttons::GameManager<Game>::OnWake();
    gameCamera = scene().Find<Camera>();
}

void GameManager::OnStart() {
    buttons::GameManager<Game>::OnStart();
    SoundController::Instance()->PlayOnce(Clips::over, 0.2f);
    DeactivatePlayers();
    PlayerCount = kSeatCount;
    Scores.assign(kSeatCount, endScore);
}

// This game names the volume before it applies the quality.
void GameManager::SetPostProcessSettings() {
    log::Info("Setting the PP {}", common::DescribeVolume(scene()));
    time::SetTargetFrameRate(common::kMatchFrameRate);
    common::ApplyStoredPostProcessing(scene());
}

void GameManager::ActivatePlayers(int nrPlayer) {
    buttons::GameManager<Game>::ActivatePlayers(nrPlayer);
    // Seats from nrPlayer up have nobody playing: with two players, index 2 onward get their
    // finger-tap object switched off, where they have one.
    for (int seat = nrPlayer; seat < kSeatCount; ++seat) {
        if (Players[seat]->fingerTapParent) Players[seat]->fingerTapParent->SetActive(false);
    }
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->Respawn();
    player.FingerRoutine();
}

void GameManager::ResetStats() {
    buttons::GameManager<Game>::ResetStats();
    EliminatedPlayerCount = 0;
    setStarterScores();
}

// Refills the entries there are and leaves the length alone, so a list cut to two players stays at
// two.
void GameManager::setStarterScores() {
    for (int& lives : Scores) lives = endScore;
}

// From 5 lives, a first loss for slot 2 takes entry 1 down to 4 and marks icon 4; the fifth marks
// icon 0, and the event carrying the zero is raised before the ship is eliminated.
void GameManager::SetScore(int playerWhoExploeded) {
    const int entry = playerWhoExploeded - 1;
    if (entry < 0 || entry >= std::ssize(Scores) || Scores[entry] <= 0) return;
    IconsOf(playerWhoExploeded).MarkLost(--Scores[entry]);
    onScoreChanged.Raise(Scores);
    if (Scores[entry] == 0) EliminateThePlayer(playerWhoExploeded);
}

void GameManager::EliminateThePlayer(int w) {
    if (w < 1 || w > kSeatCount) return;
    buttons::GameManager<Game>::EliminateThePlayer(Players[w - 1]);
}

void GameManager::ActivatePlayerByNr(int playerNr) {
    if (playerNr < 1 || playerNr > kSeatCount) return;
    const Ref<PlayerController> player = Players[playerNr - 1];
    player->object().SetActive(true);
    player->pPhysics->Respawn();
}

void GameManager::OnEliminated(Ref<PlayerController> /*player*/) {
    ++EliminatedPlayerCount;
}

void GameManager::OnDecided(Ref<PlayerController> winner) {
    SetStatusTo(GameStatus::End);
    SoundController::Instance()->PlayOnce(Clips::over);
    onGameOver.Raise(winner);
    ResetStats();
}

}  // namespace kb::ZuvurAruroz
