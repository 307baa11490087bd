/*
 * Keeps the match clock, the scores' crowns and the verdict. ActivatePlayers resets everything and
 * puts the chosen slots into play; from then on OnFrame counts down while the status is Play. Each
 * score change hands the crowns out afresh, and when time runs out EndMatch uses the same search
 * for leaders to name the winners. They go out through onGameOver, which the GUI turns into the
 * celebration.
 */
#include "games/arena/VezazAde/GameManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/arena/VezazAde/GUIController.h"
#include "games/arena/VezazAde/LevelManager.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/PlayerPhysicsController.h"
#include "games/arena/VezazAde/SoundController.h"

namespace kb::VezazAde {

void GameManager::OnEnable() {
    Listen(PlayerController::onPlayerScoreChanged, &GameManager::PlayerScoreChanged);
}

// The floor shares a parent with the manager.
void GameManager::OnStart() {
    playTimeCounter = playTime;
    // Must be found before ResetStats, which repaints the floor through it.
    level = object().Parent()->GetInChildren<LevelManager>();
    ResetStats();
    SetPostProcessSettings();
    TotalPlayerCount = kSeatCount;
}

void GameManager::ResetStats() {
    arena::GameManager<Game>::ResetStats();
    playTimeCounter = playTime;
    level->SetAllTileColors();
    ResetPlayerScore();
}

void GameManager::ResetPlayerScore() {
    for (const Ref<PlayerController>& player : Players) {
        player->SetStatusTo(PlayerStatus::Start);
        player->score = 0;
        player->ShowScore();
    }
}

// The score label goes with its slot.
void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        player->object().SetActive(false);
        player->scoreText->object().Parent()->SetActive(false);
    }
}

void GameManager::ActivatePlayers(int nrPlayer) {
    // Has to come before the loop: it puts every player in the Start status, and ActivatePlayer
    // then moves those taking part to Play.
    ResetStats();
    TotalPlayerCount = nrPlayer;
    for (const Ref<PlayerController>& player : PlayersInPlay()) ActivatePlayer(*player);
}

// Its joystick comes with the others.
void GameManager::ActivatePlayer(PlayerController& player) {
    player.pPhysics->body->isKinematic = false;
    player.object().SetActive(true);
    player.pPhysics->RespawnWithoutWait();
    player.scoreText->object().Parent()->SetActive(true);
    player.SetStatusTo(PlayerStatus::Play);
    // Crowns otherwise change only with a score, so one from the last match would stay on until
    // somebody banks.
    player.crown->SetActive(false);
}

GameManager::Leaders GameManager::FindHighestScorePlayers() const {
    Leaders leaders;
    int best = Players.front()->score;
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        // A better score empties the list, and the check below then adds its owner as the first of
        // the new leaders. Scores of 4, 7 and 7 give {first}, then {second}, then {second, third}.
        // While all are at 0, everyone in play leads.
        if (player->score > best) {
            leaders.clear();
            best = player->score;
        }
        if (player->score == best) leaders.push_back(player);
    }
    return leaders;
}

// Who scored doesn't matter, since one player's points can take the crown from others. The pop
// sounds for each leader, even one that already wore the crown.
void GameManager::PlayerScoreChanged(Ref<PlayerController>) {
    const Leaders leaders = FindHighestScorePlayers();
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        const bool leads = std::find(leaders.begin(), leaders.end(), player) != leaders.end();
        player->crown->SetActive(leads);
        if (leads) SoundController::Instance()->PlayOnce(Clips::pop);
    }
}

void GameManager::OnFrame() {
    if (IsStatusEqualsTo(GameStatus::Play)) RunClock();
}

void GameManager::RunClock() {
    playTimeCounter -= time::Delta();
    // To the even neighbour from a half, and never 0: the last half second shows 1.
    if (const int shown = static_cast<int>(std::nearbyint(playTimeCounter)); shown != 0) {
        timerText->color = kClockColor;
        timerArkaplan->SetActive(true);
        timerText->text = fmt::format("{}", shown);
    }
    // From here the colour set above is overridden in the same frame. The beat counts its own
    // second, so the first one, which also starts the ticking, comes with about 10 s left. The
    // flag timerses keeps later beats from starting the sound again.
    if (playTimeCounter < 11) {
        elapsed1sec += time::Delta();
        timerText->color = kLastSecondsColor;
        if (elapsed1sec >= 1) {
            if (!timerses) {
                anases->volume = GameSettings::Instance()->mainGameVolume * 0.5f;
                anases->Play();
                timerses = true;
            }
            // The punch is set back to exactly 1 at its end, so that no leftover scale builds up
            // from beat to beat.
            tween::PunchScale(timerText->transform(), 0.1f, {.strength = Vec3(0.25f), .vibrato = 10, .elasticity = 1})
                .OnComplete(*this, [this] { timerText->transform().SetLocalScale(1); });
            elapsed1sec = 0;
        }
    }
    if (playTimeCounter <= 0.05f) EndMatch();
}

void GameManager::EndMatch() {
    const Leaders leaders = FindHighestScorePlayers();
    std::vector<int> seats;
    // Decide gets seats counted from 1: leaders with index 0 and 2 are passed as 1 and 3. If it
    // returns false, nothing below happens, and while the status is still Play the next frame
    // comes here again.
    for (const Ref<PlayerController>& leader : leaders) seats.push_back(leader->index + 1);
    if (!Decide(seats)) return;
    onGameOver.Raise(leaders);
    SetStatusTo(GameStatus::End);
    timerArkaplan->SetActive(false);
    timerText->text.clear();
    gui->Arkaplan->SetActive(false);
    anases->Stop();
    timerText->color = kClockColor;
    SoundController::Instance()->HalveMusic();
}

}  // namespace kb::VezazAde
