/*
 * Passes the turn between seats, records who is out and ends the match when one player is left.
 * NextTurn picks the seat and NextTurnTransitionAnim then shows the change, so they must run in
 * that order. ActivatePlayers resets the state of all seats before it brings the chosen number
 * into play.
 */
#include "games/table/Checkers/GameManager.h"

#include <fmt/core.h>

#include "core/ScoreText.h"
#include "games/table/Checkers/PlayerController.h"
#include "games/table/Checkers/SoundController.h"

namespace kb::Checkers {
namespace {

// Gives an empty reference when the score has no ScoreText beside it, and ShowScoreGroup then does
// nothing.
Ref<Object> ScoreGroupOf(const PlayerController& player) {
    const Ref<ScoreText> label = player.scoreText->object().Get<ScoreText>();
    return label ? label->mainParent : Ref<Object>{};
}

void ShowScoreGroup(const PlayerController& player, bool on) {
    if (const Ref<Object> group = ScoreGroupOf(player)) group->SetActive(on);
}

}  // namespace

void GameManager::NextTurn() {
    StopAllPlayers();
    currentIndex = currentPlayer->index;
    nextIndex = SlotAfter(currentIndex);
    // Someone always has a pawn left while two are in play; should nobody have, the turn stays where it is.
    for (int tries = 1; !MayPlay(nextIndex); ++tries) {
        // Bounds the search: with three players, three seats are tested before the turn stays with
        // the current one.
        if (tries == TotalPlayerCount) {
            nextIndex = currentIndex;
            break;
        }
        nextIndex = SlotAfter(nextIndex);
    }
    currentPlayer = Players.at(nextIndex);
}

bool GameManager::MayPlay(int index) const {
    return !IsEliminated(Players.at(index)) && Players.at(index)->DoesPlayerHavePawnsInBorders();
}

void GameManager::NextTurnTransitionAnim() {
    SoundController::Instance()->PlayOnce(Clips::level_up, 0.2f);
    // currentIndex still names the player who has just finished, although currentPlayer has
    // already moved on.
    Players.at(currentIndex)->NotMyTurn();
    Players.at(nextIndex)->MyTurn();
}

void GameManager::EliminateThePlayer(Ref<PlayerController> player) {
    if (MayEliminate(player)) {
        player->SetStatusTo(PlayerStatus::Eliminated);
        EliminatedPlayers.push_back(player);
        SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    }
    // Checked even if the player could not be eliminated again. IsDecided keeps a later call from
    // ending the same match twice.
    if (!AreAllPlayerEliminated() || IsDecided()) return;
    const Ref<PlayerController> winner = LastStanding();
    winner->StopPawns(true);
    EndMatch(winner);
}

void GameManager::StopAllPlayers() {
    for (const Ref<PlayerController>& player : Players) player->StopPawns();
}

void GameManager::ResetStats() {
    ResetPlayerScore();
    EliminatedPlayers.clear();
}

void GameManager::ResetPlayerScore() {
    // Covers every seat, including those that will not play.
    for (const Ref<PlayerController>& player : Players) {
        player->SetStatusTo(PlayerStatus::Start);
        player->pawnCount = totalPlayerPawnCount;
        player->scoreText->text = fmt::format("{}", totalPlayerPawnCount);
    }
}

void GameManager::ActivatePlayers(int nrPlayer) {
    ResetStats();
    TotalPlayerCount = nrPlayer;
    // Only the first nrPlayer seats are switched on. The others are not hidden here; that is left
    // to DeactivatePlayers.
    for (int i = 0; i < nrPlayer; ++i) {
        PlayerController& player = *Players.at(i);
        player.NotMyTurn();
        player.StopPawnsWinAnim();
        player.object().SetActive(true);
        player.SetPawnsToStartingSettings();
        player.SetPawnsStatus(PawnState::inGame);
        ShowScoreGroup(player, true);
        player.SetStatusTo(PlayerStatus::Play);
    }
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        player->object().SetActive(false);
        ShowScoreGroup(*player, false);
    }
}

}  // namespace kb::Checkers
