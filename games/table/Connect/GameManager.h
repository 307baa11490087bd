#pragma once

#include "games/table/Connect/MovementController.h"
#include "games/table/Connect/Types.h"
#include "games/table/family/TurnGameManager.h"

namespace kb::Connect {

class Board;

// Whose turn it is, the board that they play on, and the end of the match by a line or by a full board.
class GameManager : public table::TurnGameManager<Game> {
public:
    Ref<Board> board;
    Ref<GUIController> gui;
    Ref<Object> ConfettiParent;

    // Also names the new player under the board.
    void SetTurn(int index) override;
    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;

    // The player whose `index` is that puck type; none if nobody's is.
    Ref<PlayerController> GetChipOwnerPlayer(int index) const;
    // The sound plays either way.
    void PlayConfettiFX(bool play);
    // Ends the match without a winner, unless it has been decided already.
    void EndInADraw();
    // The celebration shows a winner only by its line, whose newest puck stands for it.
    Ref<Object> SeatObject(int seat) const override;

protected:
    void OnStart() override;
};

}  // namespace kb::Connect
