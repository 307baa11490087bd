/*
 * Scores each stopped chair, passes the turn on and, once everyone has shot, changes the round or
 * ends the match. NextTurn does the work of one shot, while NewRoundRoutine runs beside it with
 * waits of its own, so both test the shared flags. resetTime, set by ResetTi and cleared when the
 * first round is complete, holds back scenery and round changes; GUIController::CameraGameOver
 * stops further turns. FindWinner turns the scores into a winner or a placeholder for a draw.
 */
#include "games/table/Sliders/GameManager.h"

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"
#include "games/table/Sliders/SoundController.h"

namespace kb::Sliders {
namespace {

constexpr float kPulse = 0.1f;  // Of a scoring player's score label.
constexpr float kAlphaOffTurn = 100.0f / 255;

}  // namespace

void GameManager::OnStart() {
    table::TurnGameManager<Game>::OnStart();
    // SetTurn first calls NotMyTurn on currentPlayer, so there must already be one by now.
    SetTurn(0);
}

void GameManager::ResetStats() {
    ChangeRound1();
    currentRound = 0;
    ResetPlayerScore();
    EliminatedPlayers.clear();
}

void GameManager::ResetPlayerScore() {
    for (const Ref<PlayerController>& player : Players) {
        player->SetStatusTo(PlayerStatus::Waiting);
        player->score = 0;
        player->ShowScore();
    }
}

void GameManager::ResetTi() {
    resetTime = true;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Transform& chair = Players[seat]->transform();
        chair.SetLocalPosition(benchPoses[seat].position);
        chair.SetLocalEuler(benchPoses[seat].euler);
    }
    currentRound = 0;
    playerCountInoneTurn = 0;
    ChangeRound1();
}

// While resetTime is set the scenery stays as it is. Otherwise only the one at this index shows,
// and an index past the end hides them all.
void GameManager::ShowRound(int round) {
    if (resetTime) return;
    for (int i = 0; i < std::ssize(roundScenesGOs); ++i) roundScenesGOs[i]->SetActive(i == round);
}

void GameManager::ActivatePlayers(int nrPlayer) {
    TotalPlayerCount = nrPlayer;
    for (int seat = 0; seat < nrPlayer; ++seat) {
        PlayerController& player = *Players[seat];
        player.PlaySitAnim();
        player.object().SetActive(true);
        player.pPhysics->ResetPlayer();
        player.transform().SetLocalScale(0);
        tween::Scale(player.transform(), 1.0f, 0.25f);
        player.buttons->SetActive(true);
        player.SetStatusTo(PlayerStatus::Waiting);
    }
    movement->MoveCameraToStart();
}

void GameManager::SetTurn(int index) {
    // The old player goes off turn before the new one comes on. If both are the same, it still
    // ends up on turn.
    currentPlayer->NotMyTurn();
    currentPlayer = Players.at(index);
    GUIController::arrowGoster = true;
    currentPlayer->MyTurn();
    Highlight(index);
    log::Info("SF1");
    ToShotPosition(*currentPlayer);
}

void GameManager::Highlight(int index) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!panels[seat]) continue;
        panels[seat]->color = panels[seat]->color.WithAlpha(seat == index ? 1 : kAlphaOffTurn);
    }
}

void GameManager::ToShotPosition(PlayerController& player) {
    player.transform().SetPosition(kShotPosition);
    player.transform().SetLocalEuler(kZero);
    // NextTurn makes a chair kinematic once its shot is scored; physics could not move it again
    // without this.
    player.pPhysics->body->isKinematic = false;
}

void GameManager::NextTurn() {
    if (GUIController::CameraGameOver || IsStatusEqualsTo(GameStatus::End)) return;
    currentIndex = nextIndex = currentPlayer->index;
    log::Info("HİRİS {}", currentIndex);

    // Read before anything moves on: the points depend on where this chair stands, and
    // currentPlayer changes below.
    const int points = currentPlayer->pPhysics->FindWhereItStopped();
    currentPlayer->score += points;
    currentPlayer->ShowScore();
    log::Info("score {}", currentPlayer->score);
    if (points > 0 && scores[nextIndex]) {
        Transform& label = *scores[nextIndex];
        // Grows by a fixed amount, and scoreTablo takes the same amount off 0.2 seconds later, so
        // overlapping pulses still cancel out.
        label.SetLocalScale(label.LocalScale() + Vec3(kPulse));
        StartRoutine(scoreTablo(nextIndex));
    }

    ++playerCountInoneTurn;
    log::Info("playerCountInoneTurn {} of {}", playerCountInoneTurn, TotalPlayerCount);
    // With three players, the third shot brings the count to 3, which sets it back to 0 and
    // completes the round.
    if (playerCountInoneTurn == TotalPlayerCount) {
        playerCountInoneTurn = 0;
        // Has to come before the routine starts, as NewRoundRoutine quits at once while this is
        // set.
        resetTime = false;
        StartRoutine(NewRoundRoutine());
        onNextRound.Raise();
    }

    nextIndex = SlotAfter(nextIndex);
    Highlight(nextIndex);

    const Ref<PlayerController> stopped = currentPlayer;
    // A kinematic body is not pushed by collisions, so the chair keeps its place when a later one
    // hits it.
    stopped->pPhysics->body->isKinematic = true;
    stopped->NotMyTurn();
    currentPlayer = Players.at(nextIndex);
    GUIController::arrowGoster = true;
    currentPlayer->MyTurn();
    // Raised only after currentPlayer has changed, so listeners that read it find the player now
    // on turn.
    onNextTurn.Raise(currentPlayer);

    if (currentRound == 3 && playerCountInoneTurn == 0) {
        GUIController::CameraGameOver = true;
    } else {
        log::Info("SF1");
        ToShotPosition(*currentPlayer);
    }
}

Routine GameManager::scoreTablo(int index) {
    co_await Seconds(0.2f);
    Transform& label = *scores[index];
    label.SetLocalScale(label.LocalScale() - Vec3(kPulse));
}

Routine GameManager::NewRoundRoutine() {
    if (resetTime) co_return;
    ++currentRound;
    co_await Seconds(1);
    // With a limit of 2, the first round leaves currentRound at 1 and play goes on; the second
    // makes it 2 and ends the match.
    if (currentRound >= maxRoundCount) {
        log::Info("asdasdadasdasdasasds");
        // Set before FindWinner runs, which moves a new leader to the shot position only when it
        // finds this flag on.
        GUIController::CameraGameOver = true;
        EndMatch(FindWinner());
        co_await Seconds(1);
        co_return;
    }
    if (GUIController::CameraGameOver) {
        co_await Seconds(1);
        co_return;
    }
    scene().Find<GUIController>()->StartNewRoundBanner();
    // Together with the quarter second of shrinking below, this makes one second from the start of
    // the banner, which is also when the banner swaps the scenery. The chairs are thus gone from
    // sight as the course changes.
    co_await Seconds(0.75f);

    const std::vector<Ref<PlayerController>> chairs = PlayersInPlay();
    for (const Ref<PlayerController>& chair : chairs) tween::Scale(chair->transform(), 0.0f, 0.25f);
    co_await Seconds(0.25f);
    for (const Ref<PlayerController>& chair : chairs) {
        chair->pPhysics->ResetPlayer();
        tween::Scale(chair->transform(), 1.0f, 0.25f);
        chair->pPhysics->body->isKinematic = false;
    }
    if (!GUIController::CameraGameOver) {
        log::Info("SF2");
        // NextTurn already put this chair here when the round ended, but ResetPlayer has run on it
        // since, so it is placed once more.
        ToShotPosition(*currentPlayer);
    }
    co_await Seconds(1);
}

// Only a strictly higher score takes the lead, so the first of several equals holds it, and the
// second loop looks for another with the same score. Scores of 50, 75 and 75 make seat 1 the
// leader, and seat 2 then turns the result into a draw. With 75, 50 and 50 the tie lies below the
// top and seat 0 wins.
Ref<PlayerController> GameManager::FindWinner() {
    Ref<PlayerController> leader = Players.front();
    for (int i = 1; i < TotalPlayerCount; ++i) {
        if (Players[i]->score <= leader->score) continue;
        leader = Players[i];
        if (GUIController::CameraGameOver) {
            leader->transform().SetPosition(kShotPosition);
            leader->transform().SetLocalEuler({0, -180, 0});
        }
    }
    for (int i = 0; i < TotalPlayerCount; ++i) {
        if (Players[i] == leader || Players[i]->score != leader->score) continue;
        SoundController::Instance()->PlayOnce(Clips::cone_touch, 1.0f);
        scene().Find<GUIController>()->StartDrawYazi();
        // Made at the first draw and reused later. It is no member of Players, and GameOverRoutine
        // recognises it by its name.
        if (!drawPlaceholder_) {
            drawPlaceholder_ = scene().Add("Noone").Add<PlayerController>();
            drawPlaceholder_->name = "Noone";
            drawPlaceholder_->colors = defColors;
        }
        return drawPlaceholder_;
    }
    return leader;
}

void GameManager::PlayConfettiFX(int index, Ref<PlayerController> pc) {
    // Once the last round is counted no more number effects play. A missing player or an index
    // outside the list is ignored.
    if (currentRound >= maxRoundCount || !pc || index < 0 || index >= std::ssize(nrConfettiPFX)) return;
    nrConfettiPFX[index]->transform().SetPosition(pc->nrParticleSpawnPositon->Position());
    nrConfettiPFX[index]->Play();
}

void GameManager::StopAllPlayers() {
    for (const Ref<PlayerController>& player : Players) player->pPhysics->body->SetVelocity(kZero);
}

void GameManager::DeactivatePlayers() {
    DeactivateAndShrinkPlayers();
}

}  // namespace kb::Sliders
