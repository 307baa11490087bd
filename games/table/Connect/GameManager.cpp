/*
 * Starts a match, passes the turn on and settles a draw. SetTurn takes the turn from one player
 * before giving it to the next, so currentPlayer has to be set before its first call.
 * ActivatePlayers resets what the last match left: the end flag, the counts, the pucks and the
 * stored number of full columns.
 */
#include "games/table/Connect/GameManager.h"

#include "engine/platform/Store.h"
#include "engine/tween/Tween.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GUIController.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/Puck.h"
#include "games/table/Connect/SoundController.h"

namespace kb::Connect {

void GameManager::OnStart() {
    currentPlayer = Players.front();
    board->CleanTheBoard();
    SetPostProcessSettings();
    SetTurn(0);
}

void GameManager::SetTurn(int index) {
    currentPlayer->NotMyTurn();
    currentPlayer = Players.at(index);
    gui->TurnTextRoutine(currentPlayer->colors.top, currentPlayer->name);
    currentPlayer->MyTurn();
}

void GameManager::ActivatePlayers(int nrPlayer) {
    board->isGameEnded = false;
    board->CleanPuckCount();
    board->CleanTheBoard();
    TotalPlayerCount = nrPlayer;
    // This number is kept in the store, apart from the columns' own counts; left above zero, it
    // would upset the check for a full board.
    store::SetInt(kFullColumnsKey, 0);
    PlayConfettiFX(false);
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        player->object().SetActive(true);
        player->transform().SetLocalScale(0);
        tween::Scale(player->transform(), 1.0f, 0.25f);
        player->SetStatusTo(PlayerStatus::Waiting);
        player->buttons->SetActive(true);
    }
    board->CleanPuckCount();
}

Ref<PlayerController> GameManager::GetChipOwnerPlayer(int index) const {
    for (const Ref<PlayerController>& player : Players) {
        if (player->index == index) return player;
    }
    return {};
}

void GameManager::PlayConfettiFX(bool play) {
    SoundController::Instance()->PlayOnce(Clips::confetti_pop);
    ConfettiParent->SetActive(play);
}

void GameManager::EndInADraw() {
    if (!DecideFor({})) return;
    SetStatusTo(GameStatus::End);
}

void GameManager::DeactivatePlayers() {
    DeactivateAndShrinkPlayers();
}

Ref<Object> GameManager::SeatObject(int seat) const {
    // CheckNeighbours empties matches when it finds no line, so a puck is returned only for a
    // winner. Seats count from 1 and Players from 0: seat 1 is Players[0].
    if (board && !board->matches.empty()) {
        const Puck& newest = *board->matches.back();
        if (GetChipOwnerPlayer(newest.type) == Players[seat - 1]) return newest.object();
    }
    return table::TurnGameManager<Game>::SeatObject(seat);
}

}  // namespace kb::Connect
