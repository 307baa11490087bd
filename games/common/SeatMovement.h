/*
 * Ties a movement class to one seat's move event at compile time. AddSeatMovement turns a seat
 * number known only at run time into one of four distinct component types.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kb::common {

// A game's PlayerMovementController, bound to one seat: while it is enabled its PlayerMove hears that seat's event.
template <class Game, class Movement, int kSeat>
class SeatMovement final : public Movement {
protected:
    void OnEnable() override {
        Movement::OnEnable();
        // PlayerMove has to accept what the game's move event carries, for instance a bool with
        // quarter-screen input.
        this->Listen(Game::InputController::MoveEventOf(kSeat), &Movement::PlayerMove);
    }
};

template <class Game, class Movement>
using Player1Movement = SeatMovement<Game, Movement, 0>;
template <class Game, class Movement>
using Player2Movement = SeatMovement<Game, Movement, 1>;
template <class Game, class Movement>
using Player3Movement = SeatMovement<Game, Movement, 2>;
template <class Game, class Movement>
using Player4Movement = SeatMovement<Game, Movement, 3>;

// The seat is a template argument, so each value needs its own case; anything but 0, 1 or 2 gets
// the fourth seat's type.
template <class Game, class Movement>
Movement& AddSeatMovement(Object& slot, int seat) {
    switch (seat) {
        case 0: return slot.Add<Player1Movement<Game, Movement>>();
        case 1: return slot.Add<Player2Movement<Game, Movement>>();
        case 2: return slot.Add<Player3Movement<Game, Movement>>();
        default: return slot.Add<Player4Movement<Game, Movement>>();
    }
}

}  // namespace kb::common
