/*
 * Carries a match from ball to ball and seats its players. A lost life sets Scored, which starts
 * RespawnRoutine; that sets Play again and creates a new ball after a short wait. Once all are
 * decided, OyunsonuPatlama breaks this loop until OnDecided or a new scene clears it.
 */
#include "games/buttons/Pong/GameManager.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/PlayerPhysicsController.h"
#include "games/buttons/Pong/SoundController.h"

namespace kb::Pong {

void GameManager::OnStart() {
    // A scene left between the last ball and the decision would otherwise start with no ball to come.
    OyunsonuPatlama = false;
    buttons::GameManager<Game>::OnStart();
}

void GameManager::SetStatusTo(GameStatus status) {
    buttons::GameManager<Game>::SetStatusTo(status);
    if (IsStatusEqualsTo(GameStatus::Scored) && !OyunsonuPatlama) RespawnBall();
    if (IsStatusEqualsTo(GameStatus::Play)) onGameUnPaused.Raise();
}

void GameManager::ResetStats(int nrPlayer) {
    EliminatedPlayers.clear();
    TotalPlayerCount = nrPlayer;
}

void GameManager::ActivatePlayers(int nrPlayer) {
    ResetStats(nrPlayer);
    for (const Ref<PlayerController>& player : Players) {
        // With nrPlayer 2, indices 0 and 1 play, and the rest get closed goals.
        if (player->index < nrPlayer) {
            player->object().SetActive(true);
            ReadyPlayer(*player);
            player->SetScore(startScore);
            // Reopened by hand, because PlayerController::SetStatusTo closes the goal on
            // Eliminated but does not open it on any other status.
            player->frontWall->SetActive(false);
            player->buttonParent->SetActive(true);
            player->SetStatusTo(PlayerStatus::Start);
            player->buttonsDead->SetActive(false);
        } else {
            // Not in play: its goal is closed, and it is not listed among those who went out.
            player->SetScore(0);
            player->frontWall->SetActive(true);
            player->buttonParent->SetActive(false);
            player->SetStatusTo(PlayerStatus::Eliminated);
        }
        player->ToggleConfetti(false);
    }
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->RespawnWithoutWait();
}

Routine GameManager::DisableOnEliminate(Ref<PlayerController> player) {
    SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    tween::Scale(player->transform(), 0.0f, 0.25f);
    // As long as the tween, so that the guard is switched off once it has shrunk away.
    co_await Seconds(0.25f);
    player->object().SetActive(false);
}

void GameManager::OnDecided(Ref<PlayerController> winner) {
    SetStatusTo(GameStatus::End);
    // A Scored status can bring a ball again from here on, as the next match needs.
    OyunsonuPatlama = false;
    onGameOver.Raise(winner);
}

Routine GameManager::RespawnRoutine() {
    log::Info("{}", OyunsonuPatlama ? "True" : "False");
    // Set before the wait, so the paddles can keep moving while there is no ball.
    SetStatusTo(GameStatus::Play);
    if (ballGO) ballGO->Destroy();
    co_await Seconds(0.15f);

    ballGO = scene().Instantiate(ballPref);
    ball = ballGO->Get<Ball>();
    // Checked after the wait because DecreaseScore sets Scored before it eliminates the guard; an
    // earlier check could miss the last elimination.
    if (AreAllPlayerEliminated()) {
        OyunsonuPatlama = true;
        ballGO->Destroy();
    }
}

}  // namespace kb::Pong
