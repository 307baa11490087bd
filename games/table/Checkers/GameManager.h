#pragma once

#include "games/table/Checkers/MovementController.h"
#include "games/table/Checkers/Types.h"
#include "games/table/family/TurnGameManager.h"

namespace kb::Checkers {

// Whose turn it is, who is out, and who is the last one with pawns on the board.
class GameManager : public table::TurnGameManager<Game> {
public:
    int totalPlayerPawnCount = 8;

    // Skips the players who are out, and those with no pawn on the board. The highlight follows in
    // NextTurnTransitionAnim.
    void NextTurn() override;
    void NextTurnTransitionAnim();
    void EliminateThePlayer(Ref<PlayerController> player);
    void StopAllPlayers();
    void ResetStats() override;
    void ResetPlayerScore();
    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;

private:
    bool MayPlay(int index) const;
};

}  // namespace kb::Checkers
