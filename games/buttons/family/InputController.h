/*
 * Turns the presses and releases of the buttons into one bool event per seat. The two tables hold
 * the handlers in seat order, so that AddHoldButtons can bind a button by its player's index
 * alone.
 */
#pragma once

#include "games/common/InputController.h"

namespace kb::buttons {

// Hears the four on-screen buttons. A seat's event carries true when its button goes down, false when it comes up.
template <class Game>
class InputController : public common::SeatInputController<Game, bool> {
public:
    void ButtonP1Prees() { this->onPlayer1Move.Raise(true); }
    void ButtonP2Prees() { this->onPlayer2Move.Raise(true); }
    void ButtonP3Prees() { this->onPlayer3Move.Raise(true); }
    void ButtonP4Prees() { this->onPlayer4Move.Raise(true); }
    void ButtonP1Cancel() { this->onPlayer1Move.Raise(false); }
    void ButtonP2Cancel() { this->onPlayer2Move.Raise(false); }
    void ButtonP3Cancel() { this->onPlayer3Move.Raise(false); }
    void ButtonP4Cancel() { this->onPlayer4Move.Raise(false); }

    // Indexed from 0: a player with index 2 gets ButtonP3Prees, which raises onPlayer3Move.
    // Entries out of order would make a button drive another seat.
    static constexpr PerSeat<void (InputController::*)()> kPresses{
        &InputController::ButtonP1Prees, &InputController::ButtonP2Prees, &InputController::ButtonP3Prees,
        &InputController::ButtonP4Prees};
    static constexpr PerSeat<void (InputController::*)()> kCancels{
        &InputController::ButtonP1Cancel, &InputController::ButtonP2Cancel, &InputController::ButtonP3Cancel,
        &InputController::ButtonP4Cancel};
};

}  // namespace kb::buttons
